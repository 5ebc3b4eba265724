// The plan of the shipped set: sizes, shapes and difficulty per kind and index.
#include "tools/levelkit/level_set.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/core/random.hpp"
#include "tools/levelkit/board_cells.hpp"
#include "tools/levelkit/board_record.hpp"
#include "tools/levelkit/deduction.hpp"
#include "tools/levelkit/fnv1a.hpp"
#include "tools/levelkit/framing_check.hpp"
#include "tools/levelkit/stack_cover.hpp"
#include "tools/levelkit/stack_level_generator.hpp"
#include "tools/levelkit/tap_board.hpp"
#include "tools/levelkit/tap_level_generator.hpp"
#include "tools/levelkit/tap_solver.hpp"

namespace game::levelkit {
namespace {

// The tutorial camera poses look at these points of the board plane.
constexpr engine::Vec3 kFirstTutorialCentre{8.66f, 0.0f, -8.86f};
constexpr engine::Vec3 kSecondTutorialCentre{7.74f, 0.0f, -9.45f};
constexpr float kPartGap = 1.5f;  // between the parts of an unlockable level
constexpr int kFewestCells = 5;

struct ShapeChoice {
  ShapeKind kind;
  int minCells;  // below this the outline does not read as itself
};

constexpr std::array<ShapeChoice, 14> kShapeCycle{{
    {ShapeKind::Disk, 0},
    {ShapeKind::Heart, 20},
    {ShapeKind::Diamond, 0},
    {ShapeKind::MirrorBlob, 0},
    {ShapeKind::Hexagon, 0},
    {ShapeKind::Squircle, 0},
    {ShapeKind::Blob, 0},
    {ShapeKind::Flower, 36},
    {ShapeKind::Cross, 30},
    {ShapeKind::Ellipse, 0},
    {ShapeKind::Ring, 45},
    {ShapeKind::Triangle, 15},
    {ShapeKind::Hourglass, 36},
    {ShapeKind::Rectangle, 0},
}};

constexpr std::array<int, 3> kStyleTurns{4, 6, 3};

// Seeds a generator from the set's seed and a name, so a level's draws do not depend on how many
// levels were made before it. Renaming a level gives it a different board.
engine::Random LevelRandom(std::uint64_t setSeed, std::string_view name) {
  return engine::Random(setSeed * 0x9E3779B97F4A7C15ull ^ Fnv1a(name));
}

// Takes the first entry from index onward whose minimum the board meets. Index 1 with 12 cells
// passes over Heart, which wants 20, and gives Diamond. Entries with minimum 0 end the search for
// any size of 0 or more. The index must not be negative.
ShapeKind ShapeFor(int index, int cells) {
  for (int k = 0; k < static_cast<int>(kShapeCycle.size()); ++k) {
    const auto& choice = kShapeCycle.at(static_cast<std::size_t>((index + k) % static_cast<int>(kShapeCycle.size())));
    if (cells >= choice.minCells) return choice.kind;
  }
  return ShapeKind::Disk;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

/// t bent toward t squared by `bend` (0..1): slow growth first. Only + and *, so every machine
/// computes the same sizes.
float Bent(float t, float bend) { return t * (1.0f - bend) + t * t * bend; }

int Cells(float from, float to, float t, float bend, engine::Random& rng) {
  const float base = Lerp(from, to, Bent(t, bend));
  const float jitter = static_cast<float>(rng.Range(-8, 9)) / 100.0f;
  return std::max(kFewestCells, static_cast<int>(std::lround(base * (1.0f + jitter))));
}

// Turns one difficulty into the generator's settings. The order of the draws from rng is part of
// the result: moving or adding one changes the boards a seed gives.
TapLevelPlan TapPlan(const std::string& name, int number, int style, ShapeKind shape, int cells, float difficulty,
                     engine::Random& rng) {
  TapLevelPlan s;
  s.name = name;
  s.levelNumber = number;
  s.style = style;
  s.shape = {shape, cells, 1.0f + static_cast<float>(rng.Range(0, 26)) / 100.0f};
  const bool easy = difficulty < 0.1f;
  s.maxLevel = easy ? 1 : 2;
  // Below 0.1 single-clue rules must do. Above that the demand for pair steps grows, so difficulty
  // 0.5 asks for at least 1 + 5 = 6.
  s.minPairSteps = easy ? 0 : 1 + static_cast<int>(difficulty * 10.0f);
  s.clueShare = 0.5f;
  s.clueFloor = 0.45f - 0.2f * difficulty;
  s.minOnShare = 0.3f;
  s.attempts = cells > 80 ? 12 : 30;
  s.onShare = 0.42f + static_cast<float>(rng.Range(0, 11)) / 100.0f;
  // The draw happens only above difficulty 0.25, where one board in three gets holes. The division
  // drops the remainder: 60 cells give 2 holes, and fewer than 25 give none.
  s.holes = difficulty > 0.25f && rng.Range(0, 3) == 0 ? cells / 25 : 0;
  return s;
}

/// One solution, reached by deduction, both as the player sees bombs and with bombs known.
void CheckTapBoard(const LevelType& level) {
  const BoardCells cells(level);
  for (const BombView view : {BombView::LookDrawable, BombView::KnownOff}) {
    const TapBoard board = BuildTapBoard(cells, view);
    const auto count = CountSolutions(board, 2);
    // Rejects boards with no solution as well as those with several.
    if (count.count != 1) throw std::runtime_error(level.LevelName + ": generated board does not have one solution");
  }
  // Runs with the default maxLevel of 2, so the pair rules are allowed here even when the plan
  // asked for single-clue rules.
  if (!Deduce(BuildTapBoard(cells, BombView::LookDrawable)).complete) {
    throw std::runtime_error(level.LevelName + ": generated board is not solved by deduction");
  }
}

void CheckStackBoard(const LevelType& level) {
  const BoardCells cells(level);
  if (FindStackCover(cells, PlaceStackPieces(level, cells)).verdict != CoverVerdict::Covered) {
    throw std::runtime_error(level.LevelName + ": generated stack board cannot be covered");
  }
}

// Returns a board that has passed CheckTapBoard. Failures of the generator and of the check are
// treated alike, and since rng carries on from where it stood, the next round draws something new.
// After 21 failed rounds (0 to 20) the last error goes to the caller.
LevelType TapLevel(const TapLevelPlan& plan, engine::Random& rng) {
  // Tutorial rules may reject every attempt of one outline; the next draw tries another.
  for (int round = 0;; ++round) {
    try {
      GeneratedTapLevel generated = GenerateTapLevel(plan, rng);
      CheckTapBoard(generated.level);
      return generated.level;
    } catch (const std::runtime_error&) {
      if (round >= 20) throw;
    }
  }
}

// The number of cells that are on in the stored solution, which is how many switches a win without
// mistakes takes. Build derives the move limit of hard levels from it.
int Switches(const LevelType& level) {
  return static_cast<int>(std::count(level.BlockSelectedOpenClose.begin(), level.BlockSelectedOpenClose.end(), 1));
}

// A container lists its parts by LevelName only. The part records must be written as files of
// their own under those names for LoadLevel to find them.
LevelType Container(const std::string& name, int number, const std::vector<LevelType>& parts) {
  LevelType c{};
  c.LevelName = name;
  c.LevelNumber = number;
  c.LevelStyleNumber = parts.empty() ? 4 : parts.front().LevelStyleNumber;
  c.MultiLevel = 1;
  for (const auto& p : parts) c.LevelNames.push_back(p.LevelName);
  return c;
}

/// Parts in a row: side by side along x (`across`), or one above the other on the screen with
/// part 0 at the top (farthest along z). The row is centred where a single board would be, and
/// each part of a column is centred across there too.
std::vector<engine::Vec3> InARow(const std::vector<LevelType>& parts, bool across) {
  const auto span = [across](const Extent& e) { return across ? e.maxX - e.minX : e.maxZ - e.minZ; };
  std::vector<Extent> extents;
  float total = kPartGap * static_cast<float>(parts.size() > 0 ? parts.size() - 1 : 0);
  for (const auto& p : parts) {
    extents.push_back(BoardExtent(p));
    total += span(extents.back()) + 1.0f;
  }
  std::vector<engine::Vec3> poses;
  // The row's leading edge: its left end, or its top.
  float edge = across ? kBoardCentre.x - total / 2.0f : kBoardCentre.z + total / 2.0f;
  for (const Extent& e : extents) {
    if (across) {
      poses.push_back({ToEighths(edge + 0.5f - e.minX), 0.0f, 0.0f});
      edge += span(e) + 1.0f + kPartGap;
    } else {
      poses.push_back({ToEighths(kBoardCentre.x - (e.minX + e.maxX) / 2.0f), 0.0f, ToEighths(edge - 0.5f - e.maxZ)});
      edge -= span(e) + 1.0f + kPartGap;
    }
  }
  return poses;
}

// Steps k places through 4, 6, 3 from first, so 6 gives 6, 3, 4. A style outside the cycle starts
// at 4.
int TurnStyle(int first, int k) {
  const auto it = std::find(kStyleTurns.begin(), kStyleTurns.end(), first);
  const auto start = it == kStyleTurns.end() ? 0 : static_cast<int>(it - kStyleTurns.begin());
  return kStyleTurns.at(static_cast<std::size_t>((start + k) % static_cast<int>(kStyleTurns.size())));
}

// Difficulty adds holes and longer trails. At 0.5 there are 1 + 1 = 2 holes and trails of 2 to 5;
// up to 0.15 there are no holes.
StackLevelPlan StackPlan(const std::string& name, int number, int cells, float difficulty, ShapeKind shape) {
  StackLevelPlan s;
  s.name = name;
  s.levelNumber = number;
  s.shape = {shape, cells, 1.0f};
  s.holes = difficulty > 0.15f ? 1 + static_cast<int>(difficulty * 3.0f) : 0;
  s.minTrail = 2;
  s.maxTrail = 3 + static_cast<int>(difficulty * 5.0f);
  return s;
}

std::vector<LevelType> BuildOnce(const KindRequest& r, engine::Random& rng, int shapeIndex) {
  const ShapeKind shape = ShapeFor(shapeIndex, r.cells);
  auto board = [&](const std::string& name, int style, int cells, float difficulty) {
    return TapLevel(TapPlan(name, r.levelNumber, style, ShapeFor(shapeIndex, cells), cells, difficulty, rng), rng);
  };
  switch (r.kind) {
    case LevelKind::Plain:
    case LevelKind::TriangleSquare:
    case LevelKind::Daily:
      return {[&] {
        LevelType level = board(r.name, r.style, r.cells, r.difficulty);
        if (r.kind == LevelKind::Daily) level.dailyLevelNumber = DailyMinutes(r.cells);
        return level;
      }()};
    case LevelKind::Bomb: {
      TapLevelPlan plan = TapPlan(r.name, r.levelNumber, r.style, shape, r.cells, r.difficulty, rng);
      plan.bombs = 2 + static_cast<int>(r.difficulty * 6.0f);
      return {TapLevel(plan, rng)};
    }
    case LevelKind::Hard: {
      LevelType level = board(r.name, r.style, r.cells, r.difficulty);
      level.HardLevelInt = 1;
      // The switch that brings the count to 0 fails the level, so a win of S switches needs S + 1.
      level.HardLevelMoveNumber = Switches(level) + 1 + r.spareSwitches;
      return {level};
    }
    case LevelKind::Multi:
    case LevelKind::Unlockable: {
      std::vector<LevelType> parts;
      for (int k = 0; k < std::max(1, r.parts); ++k) {
        parts.push_back(board(r.name + "_" + std::to_string(k + 1), TurnStyle(r.style, k), r.cells, r.difficulty));
        ++shapeIndex;
      }
      LevelType container = Container(r.name, r.levelNumber, parts);
      if (r.kind == LevelKind::Unlockable) {
        container.UnlockAblelevel = 1;
        container.LevelPoses = InARow(parts, true);
      }
      std::vector<LevelType> files{container};
      files.insert(files.end(), parts.begin(), parts.end());
      return files;
    }
    case LevelKind::Stack: {
      LevelType level = GenerateStackLevel(StackPlan(r.name, r.levelNumber, r.cells, r.difficulty, shape), rng);
      CheckStackBoard(level);
      return {level};
    }
  }
  return {};
}

/// The smallest framed cell of a level's files on a phone screen, as the game frames them.
float SmallestFramedCell(const std::vector<LevelType>& files) {
  const LevelType& head = files.front();
  const bool container = head.MultiLevel == 1;
  const std::vector<LevelType> parts =
      container ? std::vector<LevelType>(files.begin() + 1, files.end()) : std::vector<LevelType>{head};
  float smallest = 1e30f;
  for (const FramedPart& f : FrameParts(parts, head.LevelPoses, container && head.UnlockAblelevel == 1))
    if (!f.smallestCell.empty()) smallest = std::min(smallest, f.smallestPx);
  return smallest;
}

/// A board too big for a finger on a phone is drawn again with fewer cells (an unlockable
/// container first tries its parts one above the other: a portrait screen has more room down than
/// across), until every cell frames at kSmallestCellPx or more. A board that fits the first time
/// is the one the request always gave. (A taller outline does not help: under the tilted camera
/// the far rows shrink, and their cells' depth is what falls short first.)
std::vector<LevelType> Build(KindRequest r, engine::Random& rng, int shapeIndex) {
  constexpr int kDrawsPerSize = 4;  // outlines of one size differ much in how they frame
  for (;;) {
    float best = 0;
    for (int draw = 0; draw < kDrawsPerSize; ++draw) {
      std::vector<LevelType> files = BuildOnce(r, rng, shapeIndex);
      float smallest = SmallestFramedCell(files);
      if (smallest < kSmallestCellPx && r.kind == LevelKind::Unlockable) {
        files.front().LevelPoses = InARow({files.begin() + 1, files.end()}, false);
        smallest = SmallestFramedCell(files);
      }
      if (smallest >= kSmallestCellPx) return files;
      best = std::max(best, smallest);
    }
    // A cell's size goes about with one over the square root of the board's cells: the next size
    // tried is about the one that fits, and at least a few percent fewer.
    const float ratio = best / kSmallestCellPx;
    const int estimate = static_cast<int>(static_cast<float>(r.cells) * ratio * ratio) + 1;
    const int fewer = std::max(kFewestCells, std::min(r.cells * 94 / 100, estimate));
    if (fewer == r.cells)
      throw std::runtime_error(r.name + ": even " + std::to_string(r.cells) + " cells a board frame under " +
                               std::to_string(static_cast<int>(kSmallestCellPx)) + " px on a phone");
    r.cells = fewer;
  }
}

// Pads with zeros on the left: 7 at width 3 gives "007". A longer number is kept whole, and the
// max stops a negative count from turning into a huge unsigned length.
std::string Pad(int v, int width) {
  std::string s = std::to_string(v);
  return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(s.size()))), '0') + s;
}

std::string Describe(const std::vector<LevelType>& files, LevelKind kind) {
  const LevelType& head = files.front();
  std::string line = head.LevelName + "  " + std::string(LevelKindWord(kind));
  for (std::size_t i = head.MultiLevel == 1 ? 1 : 0; i < files.size(); ++i) {
    const LevelType& b = files[i];
    line += "  [" + std::to_string(b.BlockNumber) + " cells, style " + std::to_string(b.LevelStyleNumber);
    if (b.BonusLevel != 1) {
      const Deduction d = Deduce(BuildTapBoard(BoardCells(b), BombView::LookDrawable));
      const auto clues = std::count(b.BlockType.begin(), b.BlockType.end(), 3);
      line += ", clues " + std::to_string(clues) + ", rules " + std::to_string(d.level) + ", pair steps " +
              std::to_string(d.pairSteps) + ", switches " + std::to_string(Switches(b));
    } else {
      line += ", pieces " + std::to_string(b.StackObjectPosX.size());
    }
    line += "]";
  }
  if (head.HardLevelInt == 1) line += "  moves " + std::to_string(head.HardLevelMoveNumber);
  if (head.dailyLevelNumber > 0) line += "  minutes " + std::to_string(static_cast<int>(head.dailyLevelNumber));
  return line;
}

LevelType FirstTutorial(engine::Random& rng) {
  // A plus of five squares: the clue shows 4 and has exactly four neighbours.
  const std::vector<DraftCell> cells{{{1, 0}, 1, 1}, {{0, 1}, 1, 1}, {{1, 1}, 3, 0}, {{2, 1}, 1, 1}, {{1, 2}, 1, 1}};
  // The plus is fixed by hand and does not pass through TapLevel or its checks. Its one clue needs
  // all four neighbours on, so the first rule solves it in a single step.
  return MakeBoardRecord("Tutorial1", 1, 4, cells, kFirstTutorialCentre, rng);
}

}  // namespace

std::optional<LevelKind> ParseLevelKind(std::string_view word) {
  for (const LevelKind k : {LevelKind::Plain, LevelKind::TriangleSquare, LevelKind::Bomb, LevelKind::Hard,
                            LevelKind::Multi, LevelKind::Unlockable, LevelKind::Stack, LevelKind::Daily}) {
    if (LevelKindWord(k) == word) return k;
  }
  return std::nullopt;
}

std::string_view LevelKindWord(LevelKind kind) {
  switch (kind) {
    case LevelKind::Plain:
      return "plain";
    case LevelKind::TriangleSquare:
      return "trisquare";
    case LevelKind::Bomb:
      return "bomb";
    case LevelKind::Hard:
      return "hard";
    case LevelKind::Multi:
      return "multi";
    case LevelKind::Unlockable:
      return "unlock";
    case LevelKind::Stack:
      return "stack";
    case LevelKind::Daily:
      return "daily";
  }
  return "plain";
}

// Whole-number division gives one more minute per full 35 cells: 50 cells give 3, 140 give 6.
// Below 35 it stays at 2, and larger boards stay at 6.
float DailyMinutes(int cells) { return static_cast<float>(std::clamp(2 + cells / 35, 2, 6)); }

std::vector<LevelType> GenerateKind(const KindRequest& request, std::uint64_t seed) {
  if (request.kind == LevelKind::TriangleSquare && request.style != 3 && request.style != 4) {
    throw std::runtime_error("a triangle-and-square level is made of triangles (3) or squares (4)");
  }
  // Stack requests are exempt because Build does not use their style.
  if (request.kind != LevelKind::Stack && request.style != 3 && request.style != 4 && request.style != 6) {
    throw std::runtime_error("style must be 3, 4 or 6");
  }
  engine::Random rng(seed);
  // The outline's starting index is the first draw, so the seed settles the shape along with the
  // board.
  return Build(request, rng, rng.Range(0, static_cast<int>(kShapeCycle.size())));
}

LevelSet GenerateLevelSet(std::uint64_t seed) {
  LevelSet set;
  auto add = [&](std::vector<std::string>& list, const std::vector<LevelType>& files, LevelKind kind) {
    list.push_back(files.front().LevelName);
    set.summary.push_back(Describe(files, kind));
    set.files.insert(set.files.end(), files.begin(), files.end());
  };
  auto make = [&](KindRequest r, int shapeIndex) {
    engine::Random rng = LevelRandom(seed, r.name);
    return Build(r, rng, shapeIndex);
  };
  auto t = [](int i, int n) { return n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f; };

  // Tutorials: a plus of squares, a small hexagon board, then a board that teaches 0 clues.
  {
    engine::Random rng = LevelRandom(seed, "Tutorial1");
    add(set.lists.NormalTutorialLevelPathString, {FirstTutorial(rng)}, LevelKind::Plain);
  }
  {
    engine::Random rng = LevelRandom(seed, "Tutorial2");
    TapLevelPlan plan = TapPlan("Tutorial2", 2, 6, ShapeKind::Disk, 10, 0.0f, rng);
    plan.centre = kSecondTutorialCentre;
    plan.maxClues = 3;
    plan.minSwitches = 3;
    plan.needOffCell = true;
    plan.clueFloor = 0.2f;
    add(set.lists.NormalTutorialLevelPathString, {TapLevel(plan, rng)}, LevelKind::Plain);
  }
  {
    engine::Random rng = LevelRandom(seed, "Tutorial3");
    TapLevelPlan plan = TapPlan("Tutorial3", 3, 4, ShapeKind::Rectangle, 12, 0.0f, rng);
    plan.maxClues = 5;
    plan.minSwitches = 3;
    plan.needZeroClue = true;
    plan.clueFloor = 0.2f;
    add(set.lists.NormalTutorialLevelPathString, {TapLevel(plan, rng)}, LevelKind::Plain);
  }

  constexpr int kNormal = 118, kTriSquare = 11, kBomb = 11, kDaily = 31, kMulti = 8, kUnlock = 7, kBonus = 17,
                kHard = 14;
  for (int i = 0; i < kNormal; ++i) {
    const std::string name = "Level" + Pad(i + 1, 3);
    engine::Random sizes = LevelRandom(seed, name + "/size");
    const float d = t(i, kNormal);
    KindRequest r{
        LevelKind::Plain, name, i % 2 == 0 ? 4 : 6, Cells(12, 150, d, 0.3f, sizes), i < 12 ? 0.0f : d, 2, 2, i + 1};
    add(set.lists.NormalLevelPathString, make(r, i), LevelKind::Plain);
  }
  for (int i = 0; i < kTriSquare; ++i) {
    const std::string name = "TriSquare" + Pad(i + 1, 2);
    engine::Random sizes = LevelRandom(seed, name + "/size");
    const float d = t(i, kTriSquare);
    KindRequest r{LevelKind::TriangleSquare,
                  name,
                  i % 2 == 0 ? 3 : 4,
                  Cells(18, 100, d, 0.0f, sizes),
                  i == 0 ? 0.0f : 0.1f + 0.8f * d,
                  2,
                  2,
                  i + 1};
    add(set.lists.TriangleSquareLevelPathString, make(r, i * 3), LevelKind::TriangleSquare);
  }
  for (int i = 0; i < kBomb; ++i) {
    const std::string name = "Bomb" + Pad(i + 1, 2);
    engine::Random sizes = LevelRandom(seed, name + "/size");
    const float d = t(i, kBomb);
    // The first bomb level shows the bomb hint panel and pulsing bombs: keep it small and easy.
    KindRequest r{LevelKind::Bomb,
                  name,
                  kStyleTurns.at(static_cast<std::size_t>(i % 3)),
                  i == 0 ? 22 : Cells(28, 110, d, 0.0f, sizes),
                  i == 0 ? 0.0f : 0.2f + 0.7f * d,
                  2,
                  2,
                  i + 1};
    add(set.lists.BombLevelPathString, make(r, i * 5 + 2), LevelKind::Bomb);
  }
  for (int i = 0; i < kDaily; ++i) {
    const std::string name = "Daily" + Pad(i + 1, 2);
    engine::Random sizes = LevelRandom(seed, name + "/size");
    // Days of the month come in any order: sizes spread over the month rather than grow.
    const float spread = static_cast<float>((i * 7) % kDaily) / static_cast<float>(kDaily - 1);
    const int cells = Cells(50, 140, spread, 0.0f, sizes);
    KindRequest r{LevelKind::Daily,
                  name,
                  kStyleTurns.at(static_cast<std::size_t>(i % 3)),
                  cells,
                  0.5f + 0.4f * spread,
                  2,
                  2,
                  i + 1};
    add(set.lists.DCLevelPathString, make(r, i * 2 + 1), LevelKind::Daily);
  }
  for (int i = 0; i < kMulti; ++i) {
    const std::string name = "Multi" + Pad(i + 1, 2);
    engine::Random sizes = LevelRandom(seed, name + "/size");
    const float d = t(i, kMulti);
    KindRequest r{LevelKind::Multi,
                  name,
                  kStyleTurns.at(static_cast<std::size_t>(i % 3)),
                  Cells(18, 50, d, 0.0f, sizes),
                  0.2f + 0.6f * d,
                  i % 3 == 2 ? 3 : 2,
                  2,
                  i + 1};
    add(set.lists.MultiLevelPathString, make(r, i * 4), LevelKind::Multi);
  }
  for (int i = 0; i < kUnlock; ++i) {
    const std::string name = "Unlock" + Pad(i + 1, 2);
    engine::Random sizes = LevelRandom(seed, name + "/size");
    const float d = t(i, kUnlock);
    KindRequest r{LevelKind::Unlockable,
                  name,
                  kStyleTurns.at(static_cast<std::size_t>((i + 1) % 3)),
                  Cells(12, 32, d, 0.0f, sizes),
                  0.15f + 0.55f * d,
                  i % 2 == 0 ? 2 : 3,
                  2,
                  i + 1};
    add(set.lists.UnlockAbleLevelPathString, make(r, i * 3 + 1), LevelKind::Unlockable);
  }
  for (int i = 0; i < kBonus; ++i) {
    const std::string name = "Bonus" + Pad(i + 1, 2);
    engine::Random sizes = LevelRandom(seed, name + "/size");
    if (i == 0) {
      // Played with the tutorial hand: one piece of five at the end of a row of five cells.
      engine::Random rng = LevelRandom(seed, name);
      StackLevelPlan plan = StackPlan(name, 1, 5, 0.0f, ShapeKind::Bar);
      plan.minTrail = plan.maxTrail = 5;
      LevelType level = GenerateStackLevel(plan, rng);
      CheckStackBoard(level);
      add(set.lists.BonusLevelPathString, {level}, LevelKind::Stack);
      continue;
    }
    const float d = t(i - 1, kBonus - 1);
    KindRequest r{LevelKind::Stack, name, 6, Cells(8, 40, d, 0.1f, sizes), d, 2, 2, i + 1};
    add(set.lists.BonusLevelPathString, make(r, i), LevelKind::Stack);
  }
  for (int i = 0; i < kHard; ++i) {
    const std::string name = "Hard" + Pad(i + 1, 2);
    engine::Random sizes = LevelRandom(seed, name + "/size");
    const float d = t(i, kHard);
    // The first hard level forgives two wrong taps (each costs a switch on and one off).
    KindRequest r{LevelKind::Hard,
                  name,
                  kStyleTurns.at(static_cast<std::size_t>(i % 3)),
                  Cells(30, 110, d, 0.0f, sizes),
                  0.3f + 0.6f * d,
                  2,
                  i == 0 ? 4 : 2,
                  i + 1};
    add(set.lists.HardLevelPathString, make(r, i * 2), LevelKind::Hard);
  }
  return set;
}

}  // namespace game::levelkit
