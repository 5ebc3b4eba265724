// Multi-part and unlockable levels, played through: camera poses, part moves, locked parts and their reveal.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/render/camera.hpp"
#include "engine/render/mesh_shapes.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/board/rules/grid_rules.hpp"
#include "game/levels/json_level_manager.hpp"
#include "tests/play/play_harness.hpp"

namespace play {
namespace {

constexpr int D = 1, N = 2, C = 3, B = 4;
// Waits resume on the first frame at or after their end; each may cost one frame more.
constexpr double kFrame = 0.021;

engine::Transform& CameraOf(PlayHarness& h) {
  auto* cam = engine::render::Camera::Main(h.runtime().scene());
  if (!cam) throw std::runtime_error("no main camera");
  return cam->transform();
}

long Flips(PlayHarness& h) {
  const auto s = h.Sounds();
  return std::count(s.begin(), s.end(), "Flip");
}

engine::GameObject& LevelBase(int part) { return game::JsonLevelManager::I->transform().GetChild(part).gameObject(); }

bool Near(const engine::Vec3& a, const engine::Vec3& b, float eps = 1e-3f) { return glm::length(a - b) < eps; }

/// Two columns (y = 1 and 3); tapping (2, 1) solves it.
TestLevel TwoColumns(const std::string& name) { return {name, 4, {{1, 1, C}, {2, 1, D, true}, {0, 1, D}, {1, 3, N}}}; }

TEST(MultiPart, ThreePartsPosesMovesAndTheEnd) {
  auto h = PlayHarness::PlayingParts("Three", {TwoColumns("A"), TwoColumns("B"), TwoColumns("C")});
  game::M_Input& input = h->input();
  engine::Transform& cam = CameraOf(*h);
  ASSERT_TRUE(input.MultiLevel);
  ASSERT_EQ(input.CameraPoses.size(), 3u);
  const auto poses = input.CameraPoses;
  // Alike parts 20 units apart get poses 20 units apart, each framing its own part.
  EXPECT_TRUE(Near(poses[1] - poses[0], {20, 0, 0}));
  EXPECT_TRUE(Near(poses[2] - poses[1], {20, 0, 0}));
  EXPECT_TRUE(Near(cam.position(), poses[0]));
  EXPECT_NEAR(cam.eulerAngles().x, 70, 1e-3);

  h->Run("tap 0 2 1");
  const double t0 = h->Now();  // the check ran in the tap's last frame
  EXPECT_TRUE(input.CameraAnimPart);
  EXPECT_EQ(input.CurrentPart, 1);
  EXPECT_EQ(Flips(*h), 1);  // the first column turns over at once
  EXPECT_TRUE(h->Cell(0, 0, 1).Flipped);
  EXPECT_FALSE(h->Cell(0, 1, 3).Flipped);
  h->Run("tap 1 2 1");  // input is gated during the move
  EXPECT_FALSE(h->Cell(1, 2, 1).ActiveBool);

  ASSERT_GE(h->StepUntil([&] { return h->Cell(0, 1, 3).Flipped; }), 0);
  EXPECT_NEAR(h->Now() - t0, 0.1, kFrame * 2);
  EXPECT_EQ(Flips(*h), 2);
  // The lift: 0.3 s after the sweep (two columns, 0.2 s).
  ASSERT_GE(h->StepUntil([&] { return h->Cell(0, 0, 1).transform().localPosition().y > 0; }), 0);
  EXPECT_NEAR(h->Now() - t0, 0.5, kFrame * 3);
  // The jump: 0.3 s after the lift's sweep, 10 units high, 1.5 s.
  ASSERT_GE(h->StepUntil([&] { return !Near(cam.position(), poses[0]); }), 0);
  const double jumpStart = h->Now() - t0;
  EXPECT_NEAR(jumpStart, 1.0, kFrame * 5);
  float apex = cam.position().y;
  ASSERT_GE(h->StepUntil([&] {
    apex = std::max(apex, cam.position().y);
    return !input.CameraAnimPart;
  }),
            0);
  EXPECT_NEAR(h->Now() - t0 - jumpStart, 1.5, kFrame * 2);
  EXPECT_GT(apex, poses[0].y + 9.5f);
  EXPECT_TRUE(Near(cam.position(), poses[1]));
  EXPECT_FALSE(LevelBase(0).activeSelf());  // the solved part goes with everything on it
  EXPECT_TRUE(LevelBase(1).activeSelf());
  for (const auto& cell : input.blockLists.at(0).BlockList) {
    EXPECT_NEAR(cell->transform().localPosition().y, 0.3f, 1e-4) << cell->name();
    EXPECT_NEAR(cell->transform().up().y, -1, 1e-4) << cell->name();
  }

  h->Run("tap 1 2 1\nwait 3");
  EXPECT_TRUE(Near(cam.position(), poses[2]));
  EXPECT_FALSE(LevelBase(1).activeSelf());
  EXPECT_EQ(Flips(*h), 4);
  EXPECT_EQ(h->Report()["state"], "playing");

  // The last part leads straight to the end: only it is left to turn over.
  h->Run("tap 2 2 1");
  EXPECT_EQ(h->Report()["state"], "success");
  EXPECT_EQ(input.CurrentPart, 3);
  h->Run("wait 2");
  EXPECT_EQ(Flips(*h), 6);
  EXPECT_TRUE(h->level().widgets().Screens->Root(game::Screen::Success)->activeSelf());
  EXPECT_TRUE(LevelBase(2).activeSelf());
  EXPECT_EQ(cam.parent()->gameObject().name(), "CameraPivot");
}

TEST(MultiPart, APartAlreadySatisfiedIsPassedInTheSameCheck) {
  // Part 1 is a lone clue of 0, satisfied from the start; part 0 has three columns, so its move
  // lands after the one that leaves part 1.
  TestLevel wide{"Wide", 4, {{1, 1, C}, {2, 1, D, true}, {1, 2, N}, {1, 3, N}}};
  TestLevel zero{"Zero", 4, {{1, 1, C}}};
  auto h = PlayHarness::PlayingParts("Skip", {wide, zero, TwoColumns("Last")});
  game::M_Input& input = h->input();
  engine::Transform& cam = CameraOf(*h);
  const auto poses = input.CameraPoses;
  ASSERT_EQ(poses.size(), 3u);

  h->Run("tap 0 2 1");
  EXPECT_EQ(input.CurrentPart, 2);
  EXPECT_EQ(h->Report()["state"], "playing");
  // The shorter move lands first and hides part 1; input stays gated while the other flies.
  ASSERT_GE(h->StepUntil([&] { return !LevelBase(1).activeSelf(); }, 4), 0);
  EXPECT_TRUE(LevelBase(0).activeSelf());
  EXPECT_TRUE(input.CameraAnimPart);
  ASSERT_GE(h->StepUntil([&] { return !input.CameraAnimPart; }, 4), 0);
  EXPECT_FALSE(LevelBase(0).activeSelf());
  EXPECT_TRUE(Near(cam.position(), poses[2]));  // where play goes on
  EXPECT_EQ(Flips(*h), 3 + 1);

  h->Run("tap 2 2 1\nwait 2");
  EXPECT_EQ(h->Report()["state"], "success");
}

// The screen rectangle of a shown interface object: left, bottom, right, top in pixels from the
// bottom-left.
engine::Vec4 ScreenBox(engine::GameObject& o) {
  const auto c = o.GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

// Whatever the board's shape, the framing keeps every cell's top face on the screen, under the
// header and above the moves pill, and the board centred across.
TEST(MultiPart, TheFramingKeepsEveryCellClearOfTheHeaderAndThePill) {
  const TestLevel wide{"Wide", 4, {{0, 5, C}, {19, 5, D}, {10, 8, D}}};
  const TestLevel tall{"Tall", 4, {{5, 0, C}, {5, 22, D}, {4, 11, D}}};
  struct Case {
    const char* what;
    std::function<std::unique_ptr<PlayHarness>()> start;
  } cases[] = {
      {"a wide board", [&] { return PlayHarness::Playing(wide); }},
      {"a tall board", [&] { return PlayHarness::Playing(tall); }},
      {"a tall hard board",
       [&] {
         return PlayHarness::Playing({"Hard", 4, tall.cells, 5});
       }},
      {"a small board",
       [] {
         return PlayHarness::Playing({"Column", 4, {{5, 0, C}, {5, 2, D}}});
       }},
      {"an unlockable container",
       [&] {
         return PlayHarness::PlayingParts("Unlock", {wide, tall, wide}, true);
       }},
      {"the tallest shipped hard level",
       [] {
         PlayOptions o;
         o.level = "Hard14";
         return std::make_unique<PlayHarness>(o);
       }},
  };
  for (const auto& c : cases) {
    auto h = c.start();
    h->Run("wait 1.5");
    const game::M_Input& input = h->input();
    const auto* cam = engine::render::Camera::Main(h->runtime().scene());
    ASSERT_NE(cam, nullptr) << c.what;
    const engine::Vec2 screen = cam->screenSize();
    engine::GameObject* header = h->runtime().scene().Find("LevelProgress");
    ASSERT_TRUE(header && header->activeInHierarchy()) << c.what;
    const float headerBottom = ScreenBox(*header).y;
    float pillTop = 0;
    if (input.hardLevel.HardLevel) {
      ASSERT_TRUE(input.hardLevel.HardLevelBar && input.hardLevel.HardLevelBar->activeInHierarchy()) << c.what;
      pillTop = ScreenBox(*input.hardLevel.HardLevelBar).w;
    }
    float left = screen.x, right = 0, lowX = 1e9f, highX = -1e9f;
    for (const auto& part : input.blockLists)
      for (const auto& cell : part.BlockList)
        for (const engine::Vec3 d : {engine::Vec3{-0.5f, 0.25f, -0.5f}, engine::Vec3{0.5f, 0.25f, -0.5f},
                                     engine::Vec3{-0.5f, 0.25f, 0.5f}, engine::Vec3{0.5f, 0.25f, 0.5f}}) {
          const engine::Vec3 p = cam->WorldToScreenPoint(cell->transform().position() + d);
          EXPECT_LT(p.y, headerBottom) << c.what << ": cell " << cell->name() << " under the header";
          EXPECT_GT(p.y, pillTop) << c.what << ": cell " << cell->name() << " under the moves pill";
          left = std::min(left, p.x), right = std::max(right, p.x);
          lowX = std::min(lowX, cell->transform().position().x),
          highX = std::max(highX, cell->transform().position().x);
        }
    EXPECT_GT(left, 0) << c.what;
    EXPECT_LT(right, screen.x) << c.what;
    EXPECT_NEAR(cam->transform().position().x, (lowX + highX) / 2, 1e-3) << c.what << ": centred across";
  }
}

/// An unlockable level of two parts: in part 1, a clue needing (2, 1), a clue of 0 and a lone bomb.
std::unique_ptr<PlayHarness> TwoLockedParts() {
  TestLevel open{"Open", 4, {{1, 1, C}, {2, 1, D, true}, {0, 1, D}, {3, 3, C}}};
  TestLevel locked{"Locked", 4, {{1, 1, C}, {2, 1, D, true}, {0, 1, D}, {3, 3, C}, {4, 1, B}}};
  return PlayHarness::PlayingParts("Unlock", {open, locked}, true);
}

TEST(Unlockable, LockedCellsStayHiddenAndNotLiveUntilRevealed) {
  auto h = TwoLockedParts();
  game::M_Input& input = h->input();
  ASSERT_TRUE(input.UnlockAbleLevel);
  EXPECT_NEAR(CameraOf(*h).eulerAngles().x, 75, 1e-3);
  EXPECT_TRUE(input.VisionCheck());
  h->Wait(0.2);
  for (const auto& cell : input.blockLists.at(1).BlockList) {
    const game::Block& b = *cell->GetComponent<game::Block>();
    EXPECT_FALSE(b.isGameStart) << cell->name();
    EXPECT_NEAR(cell->transform().up().y, -1, 1e-4) << cell->name() << " face down";
    ASSERT_TRUE(b.fakeFlipObject) << cell->name();
    EXPECT_EQ(b.fakeFlipObject->transform().parent(), &cell->transform());
    EXPECT_FALSE(b.backPanel->activeSelf());
  }
  EXPECT_TRUE(h->Cell(0, 1, 1).isGameStart);
  // The display runs only on live cells: the open clue of 0 turns green, the locked one does not.
  EXPECT_TRUE(h->Cell(0, 3, 3).NumberText->color == game::Block::SatisfiedColor());
  EXPECT_FALSE(h->Cell(1, 3, 3).NumberText->color == game::Block::SatisfiedColor());
  // A locked part is closed: neither its drawable cell nor its bomb switches, nothing sounds.
  h->Run("tap 1 2 1\ntap 1 4 1\nwait 1.5");
  EXPECT_FALSE(h->Cell(1, 2, 1).ActiveBool);
  EXPECT_FALSE(h->Cell(1, 4, 1).ActiveBool);
  EXPECT_TRUE(h->Sounds().empty()) << testing::PrintToString(h->Sounds());
  EXPECT_FALSE(input.IsGameEnded);
  EXPECT_EQ(h->Report()["state"], "playing");
}

TEST(Unlockable, EachSolvedPartTurnsOverAndOpensTheNextCellByCell) {
  auto h = TwoLockedParts();
  game::M_Input& input = h->input();
  h->Run("tap 0 2 1");
  EXPECT_TRUE(input.IsAnimWait);
  EXPECT_EQ(input.CurrentPart, 1);
  const double t0 = h->Now();  // the check ran in the tap's last frame
  ASSERT_GE(h->StepUntil([&] { return h->Cell(0, 0, 1).Flipped; }), 0);
  EXPECT_NEAR(h->Now() - t0, 0.3, kFrame * 2);
  EXPECT_EQ(Flips(*h), 1);

  // Part 1 opens in list order, one cell every 0.02 s, each live when its own 0.4 s turn ends.
  const auto& locked = input.blockLists.at(1).BlockList;
  game::Block& first = *locked.front()->GetComponent<game::Block>();
  game::Block& last = *locked.back()->GetComponent<game::Block>();
  const double cells = static_cast<double>(locked.size());
  // Input opens once every reveal has started, before any has ended.
  ASSERT_GE(h->StepUntil([&] { return !input.IsAnimWait; }), 0);
  EXPECT_NEAR(h->Now() - t0, 0.3 + 0.2 + 0.02 * cells, kFrame * 4);
  EXPECT_EQ(Flips(*h), 2);
  EXPECT_FALSE(first.isGameStart);
  ASSERT_GE(h->StepUntil([&] { return first.isGameStart; }), 0);
  EXPECT_NEAR(h->Now() - t0, 0.3 + 0.2 + 0.4, kFrame * 4);
  EXPECT_FALSE(last.isGameStart);
  const double firstLive = h->Now();
  ASSERT_GE(h->StepUntil([&] { return last.isGameStart; }), 0);
  EXPECT_NEAR(h->Now() - firstLive, 0.02 * (cells - 1), kFrame * 2);
  h->Wait(0.1);
  for (const auto& cell : locked) {
    const game::Block& b = *cell->GetComponent<game::Block>();
    EXPECT_TRUE(b.isGameStart) << cell->name();
    EXPECT_FALSE(b.fakeFlipObject) << cell->name() << ": the cover is gone";
    EXPECT_TRUE(b.backPanel->activeSelf()) << cell->name();
    EXPECT_NEAR(cell->transform().up().y, 1, 1e-4) << cell->name() << " face up";
  }
  EXPECT_TRUE(h->Cell(1, 3, 3).NumberText->color == game::Block::SatisfiedColor());

  // The last part turns over and asks for the success screen; the end finds nothing left to turn.
  h->Run("tap 1 2 1");
  EXPECT_EQ(h->Report()["state"], "playing");
  ASSERT_GE(h->StepUntil([&] { return h->Report()["state"] == "success"; }, 2), 0);
  EXPECT_EQ(Flips(*h), 4);
  EXPECT_FALSE(input.IsAnimWait);
  const double pivot = h->StepUntil([&] { return h->runtime().scene().Find("CameraPivot") != nullptr; }, 2);
  EXPECT_NEAR(pivot, 0.2, kFrame * 2);
  h->Wait(1.5);
  EXPECT_EQ(Flips(*h), 4);
  EXPECT_TRUE(h->level().widgets().Screens->Root(game::Screen::Success)->activeSelf());
  for (int p = 0; p < 2; ++p)
    for (const auto& cell : input.blockLists.at(static_cast<std::size_t>(p)).BlockList)
      EXPECT_NEAR(cell->transform().localPosition().y, 0.3f, 1e-4) << cell->name();
}

/// Whether the cover lies over the cell: every corner of the cell's footprint has a corner of the
/// cover's straight above or below it.
bool CoversCell(const engine::Transform& cell, const engine::Transform& face, int style) {
  const auto shape = static_cast<engine::render::CellShape>(style);
  const auto corners = engine::render::CellFootprint(shape);
  for (const auto& c : corners) {
    const engine::Vec3 p = cell.TransformPoint({c.x, 0, c.y});
    const bool matched = std::any_of(corners.begin(), corners.end(), [&](const engine::Vec2& d) {
      const engine::Vec3 q = face.TransformPoint({d.x, 0, d.y});
      return std::hypot(p.x - q.x, p.z - q.z) < 1e-3f;
    });
    if (!matched) return false;
  }
  return true;
}

TEST(Unlockable, EveryStyleHidesAndRevealsItsCellsTheRightWayUp) {
  struct Case {
    int style;
    engine::Vec3 flippedBody;
  } cases[] = {{3, {0.88f, 1, 0.88f}}, {4, {0.95f, 1, 0.95f}}, {6, {0.92f, 1, 0.92f}}};
  for (const auto& c : cases) {
    // Triangles (0,0) and (1,0) point opposite ways; tapping the inert cell checks part 0, solved
    // from the start.
    TestLevel a{"A" + std::to_string(c.style), c.style, {{0, 0, C}, {1, 0, N}}};
    TestLevel b{"B" + std::to_string(c.style), c.style, {{0, 0, C}, {1, 0, D, true}}};
    auto h = PlayHarness::PlayingParts("U" + std::to_string(c.style), {a, b}, true);
    game::M_Input& input = h->input();
    std::vector<engine::Vec3> forward;
    for (const auto& cell : input.blockLists.at(0).BlockList) forward.push_back(cell->transform().forward());
    for (const auto& cell : input.blockLists.at(1).BlockList) {
      const game::Block& blk = *cell->GetComponent<game::Block>();
      ASSERT_TRUE(blk.fakeFlipObject) << c.style;
      const engine::Transform& face = blk.fakeFlipObject->transform().GetChild(0);
      EXPECT_NEAR(cell->transform().up().y, -1, 1e-4) << c.style << " " << cell->name();
      EXPECT_NEAR(face.position().y - cell->transform().position().y, 0.3f, 1e-3) << c.style << " on top";
      EXPECT_TRUE(CoversCell(cell->transform(), face, c.style)) << c.style << " " << cell->name();
    }

    h->Run("tap 0 1 0\nwait 1.5");
    for (std::size_t k = 0; k < 2; ++k) {
      const engine::Transform& solved = input.blockLists.at(0).BlockList.at(k)->transform();
      EXPECT_NEAR(solved.up().y, -1, 1e-4) << c.style << " part 0 face down";
      EXPECT_TRUE(Near(solved.GetChild(game::Block::kBodyChild).localScale(), c.flippedBody)) << c.style;
      const engine::Transform& opened = input.blockLists.at(1).BlockList.at(k)->transform();
      EXPECT_NEAR(opened.up().y, 1, 1e-4) << c.style << " part 1 face up";
      EXPECT_TRUE(Near(opened.forward(), forward[k])) << c.style << " part 1 as the file turns it";
    }
  }
}

/// Plays a shipped container to its end, switching each part's solution cells once the part is open.
void PlayShipped(const std::string& name) {
  PlayOptions o;
  o.level = name;
  PlayHarness h(o);
  game::M_Input& input = h.input();
  const game::LevelType container = game::JsonLevelManager::I->Json_Load(name);
  ASSERT_EQ(input.blockLists.size(), container.LevelNames.size()) << name;
  for (std::size_t p = 0; p < container.LevelNames.size(); ++p) {
    const auto& lists = input.blockLists.at(p);
    ASSERT_GE(h.StepUntil([&] {
      return input.GatesOpen() && std::all_of(lists.BlockList.begin(), lists.BlockList.end(), [](const auto& c) {
               return c->template GetComponent<game::Block>()->isGameStart;
             });
    }),
              0)
        << name << " part " << p << " never opens";
    const game::LevelType part = game::JsonLevelManager::I->Json_Load(container.LevelNames[p]);
    for (std::size_t k = 0; k < part.BlockName.size(); ++k) {
      if (part.BlockType.at(k) != D || part.BlockSelectedOpenClose.at(k) != 1) continue;
      const auto at = game::ParseBlockName(part.BlockName[k]);
      ASSERT_TRUE(at) << part.BlockName[k];
      h.Cell(static_cast<int>(p), at->x, at->y).ChangeSituation();
    }
    input.CheckGame();
    EXPECT_EQ(input.CurrentPart, static_cast<int>(p) + 1) << name << " part " << p << " is not solved";
  }
  h.Wait(4);
  EXPECT_EQ(h.Report()["state"], "success") << name;
  EXPECT_TRUE(h.level().widgets().Screens->Root(game::Screen::Success)->activeSelf()) << name;
  EXPECT_GT(Flips(h), 0) << name;
  EXPECT_TRUE(h.log().errors().empty()) << name << ": " << h.log().errors().front();
}

TEST(ShippedLevels, TheFirstMultiPartAndUnlockableLevelsPlayToTheEnd) {
  game::LevelLists lists;
  {
    PlayHarness probe(PlayOptions{});  // one game at a time: the controllers are published statics
    lists = probe.level().setup().lists;
  }
  if (lists.MultiLevelPathString.empty() || lists.UnlockAbleLevelPathString.empty())
    GTEST_SKIP() << "no multi-part or unlockable levels are listed";
  PlayShipped(lists.MultiLevelPathString.front());
  PlayShipped(lists.UnlockAbleLevelPathString.front());
}

}  // namespace
}  // namespace play
