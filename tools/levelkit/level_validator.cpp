// The checks of `levelkit validate`.
#include "tools/levelkit/level_validator.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/utf8.hpp"
#include "game/board/rules/cell_geometry.hpp"
#include "game/board/rules/cell_names.hpp"
#include "game/board/rules/grid_rules.hpp"
#include "game/board/rules/ray_reach.hpp"
#include "game/levels/rules/level_limits.hpp"
#include "tools/levelkit/board_cells.hpp"
#include "tools/levelkit/framing_check.hpp"
#include "tools/levelkit/level_file.hpp"
#include "tools/levelkit/level_lists.hpp"
#include "tools/levelkit/stack_cover.hpp"

namespace game::levelkit {
namespace {

namespace fs = std::filesystem;

// The loop phase of normal levels replays indexes from 23 on.
constexpr std::size_t kLoopPhaseFirstIndex = 23;

// Two decimals for messages. snprintf never writes past the buffer, so a value too long for 31
// characters is cut short instead of overflowing.
std::string Fixed(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  return buffer;
}

// Builds the member path shown in an issue: member "BlockName" and index 3 give "BlockName[3]".
// The index is zero-based, as in the file.
std::string Indexed(const char* member, std::size_t index) {
  return std::string(member) + "[" + std::to_string(index) + "]";
}

// Names come from the files: a short excerpt, valid UTF-8.
std::string Quoted(const std::string& s) { return "\"" + engine::Excerpt(s) + "\""; }

// Visits the lists that need one entry per cell. The three Active colour lists are left out
// because they may all be empty; CheckCellLists handles them by their own rule.
template <class F>
void ForEachPerCellList(const LevelType& level, F&& f) {
  f("BlockRotation", level.BlockRotation.size());
  f("BlockName", level.BlockName.size());
  f("BlockX", level.BlockX.size());
  f("BlockY", level.BlockY.size());
  f("BlockZ", level.BlockZ.size());
  f("BlockType", level.BlockType.size());
  f("BlockSelectedOpenClose", level.BlockSelectedOpenClose.size());
  f("BlockR", level.BlockR.size());
  f("BlockG", level.BlockG.size());
  f("BlockB", level.BlockB.size());
}

// Collects the names by folding over the field tuple of LevelType, so a field added to kFields is
// known here without a second list to keep in step.
std::vector<std::string> KnownMembers() {
  std::vector<std::string> names;
  std::apply([&](const auto&... field) { (names.emplace_back(field.name), ...); }, LevelType::kFields);
  return names;
}

// Triangles, squares and hexagons. CheckStack asks this before it measures a board, so that no
// other number reaches the neighbour distance.
bool IsStyle(int style) { return style == 3 || style == 4 || style == 6; }

}  // namespace

// An issue with an empty member concerns the file as a whole, and that segment is left out. With a
// member the line reads like "error: a.json: BlockNumber: -1 is negative".
std::string FormatIssue(const Issue& issue) {
  std::string line = issue.severity == Severity::Error ? "error: " : "warning: ";
  line += issue.file + ": ";
  if (!issue.member.empty()) line += issue.member + ": ";
  return line + issue.message;
}

// The daily names given here are only a start: ValidateLists adds those of the daily list. A
// caller that wants the daily time check to use them must run ValidateLists before ValidateFile,
// because a file already seen is not checked again.
LevelValidator::LevelValidator(std::vector<fs::path> searchFolders, std::set<std::string> dailyNames)
    : searchFolders_(std::move(searchFolders)), dailyNames_(std::move(dailyNames)), screen_(kPhoneScreen) {}

int LevelValidator::Count(Severity severity) const {
  return static_cast<int>(
      std::count_if(issues_.begin(), issues_.end(), [&](const Issue& i) { return i.severity == severity; }));
}

void LevelValidator::Report(Severity severity, const std::string& file, std::string member, std::string message) {
  issues_.push_back({severity, file, std::move(member), std::move(message)});
}

// Runs the checks on one file and, through CheckContainer, on the parts it names. Only an
// unreadable file or one beyond the game's limits ends the run early; other problems are
// collected, so one pass can report several. Issues go to issues_ and nothing is thrown for a
// malformed level.
void LevelValidator::ValidateFile(const fs::path& path) {
  std::error_code ec;
  const fs::path canonical = fs::weakly_canonical(path, ec);
  // The canonical path makes two spellings of one file count as the same; if it cannot be worked
  // out, the path as given serves as the key. The file is marked before it is read, so a container
  // that names itself returns here on the second visit instead of recursing without end.
  if (!seen_.insert((ec ? path : canonical).string()).second) return;
  const std::string file = path.string();
  std::string text;
  LevelType level;
  try {
    text = ReadTextFile(path);
    level = ParseLevelText(text, file);
  } catch (const LevelFileError& e) {
    Report(Severity::Error, file, e.member(), e.problem());
    return;
  }
  // Stops before the per-cell and per-piece loops, so they only run on a level whose sizes the
  // game accepts.
  if (const auto problem = LevelLimitProblem(level)) {
    Report(Severity::Error, file, "", *problem + "; the game refuses the file");
    return;
  }
  // The reader ignores members it does not know, so a misspelt one silently reads as zero.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  const auto known = KnownMembers();
  for (const auto& [key, value] : json.items()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      Report(Severity::Warning, file, key, "unknown member, ignored by the game");
    }
  }
  // A name that cannot be a file name is reported alone; comparing it with the real file name
  // would add nothing.
  if (const auto problem = FileNameProblem(level.LevelName)) {
    Report(Severity::Error, file, "LevelName", "the name " + Quoted(level.LevelName) + " " + *problem);
  } else if (level.LevelName != path.stem().string()) {
    Report(Severity::Warning, file, "LevelName",
           Quoted(level.LevelName) + " differs from the file name; the authoring companion writes it to " +
               level.LevelName + ".json");
  }
  CheckFlags(file, level);
  // Looked up by the file's stem, not by LevelName, because the lists refer to levels by file name
  // and the two may differ.
  if (dailyNames_.count(path.stem().string()) != 0) CheckDailyTime(path, level);
  // Only the value 1 makes a container. A value such as 2 is warned of by CheckFlags and then
  // checked as a single board.
  if (level.MultiLevel == 1) {
    CheckContainer(path, level);
  } else {
    CheckBoard(file, level);
  }
  // A board that is not a container counts as one part and so needs one position. A container with
  // 3 parts and 2 positions is an error; spare positions pass without a word.
  if (level.UnlockAblelevel == 1) {
    const std::size_t parts = level.MultiLevel == 1 ? level.LevelNames.size() : 1;
    if (level.LevelPoses.size() < parts) {
      Report(Severity::Error, file, "LevelPoses",
             "holds " + std::to_string(level.LevelPoses.size()) + " positions, the unlockable level has " +
                 std::to_string(parts) + " parts");
    }
  }
  // A limit below 1 is an error because the level cannot be played, while one above the game's
  // maximum is only a warning because the game still reads it, capped.
  if (level.HardLevelInt == 1 && level.HardLevelMoveNumber < 1) {
    Report(Severity::Error, file, "HardLevelMoveNumber",
           std::to_string(level.HardLevelMoveNumber) + " moves: the first switch already fails the level");
  } else if (level.HardLevelInt == 1 && level.HardLevelMoveNumber > kMaxHardLevelMoves) {
    Report(Severity::Warning, file, "HardLevelMoveNumber",
           std::to_string(level.HardLevelMoveNumber) + " moves: the game reads at most " +
               std::to_string(kMaxHardLevelMoves));
  }
  if (level.BonusLevel == 1) CheckStack(path, level);
  // Parts reached through CheckContainer are skipped, since their size on screen depends on the
  // whole container, which is framed once its own checks are done.
  if (!inContainer_) CheckFraming(path, level);
}

// Gathers the boards that appear together, one for a plain level or the parts of a container, lets
// FrameParts lay them out for the phone screen, and warns of cells too small to tap or too far
// away to reach. It also updates smallest_, the record kept across files.
void LevelValidator::CheckFraming(const fs::path& path, const LevelType& level) {
  std::vector<LevelType> parts;
  if (level.MultiLevel != 1) {
    parts.push_back(level);
  } else {
    for (const std::string& name : level.LevelNames) {
      // The name is checked before the lookup, so an unusable name is treated like a part that was
      // not found.
      const auto partPath = FileNameProblem(name) ? std::nullopt : FindPart(path, name);
      if (!partPath) return;  // reported as a missing part
      try {
        parts.push_back(ReadLevelFile(*partPath).level);
      } catch (const LevelFileError&) {
        // One unreadable part ends the framing, because the parts are framed as a group and a
        // result without it would describe another layout.
        return;
      }
    }
    // The hard flag of a container overrides that of its parts, so the first part takes the
    // container's value before framing.
    if (!parts.empty()) parts[0].HardLevelInt = level.HardLevelInt;
  }
  // With fewer positions than parts, the level is framed as not unlockable. ValidateFile has
  // already reported the short list as an error.
  const bool unlockable =
      level.MultiLevel == 1 && level.UnlockAblelevel == 1 && level.LevelPoses.size() >= parts.size();
  const auto framed = FrameParts(parts, level.LevelPoses, unlockable, screen_);
  const auto number = [](float v) {
    std::ostringstream o;
    o << std::fixed << std::setprecision(1) << v;
    return o.str();
  };
  // Cuts the fraction instead of rounding, so 47.9 would print as 47. It is used for the screen
  // size and the two limits; measured values go through number, which keeps one decimal.
  const auto whole = [](float v) { return std::to_string(static_cast<int>(v)); };
  const std::string screen = whole(screen_.x) + " x " + whole(screen_.y);
  for (std::size_t p = 0; p < framed.size(); ++p) {
    const FramedPart& f = framed[p];
    // The part is named only when there are several, counted from 0 like the indexes of
    // LevelNames.
    const std::string ofPart = framed.size() > 1 ? " of part " + std::to_string(p) : "";
    // Keeps the smallest cell over all framed files, whether or not it is small enough for a
    // warning. On a tie the first one found stays. Part -1 stands for a level framed as one board,
    // and an empty cell name means there is nothing to measure.
    if (!f.smallestCell.empty() && (!smallest_ || f.smallestPx < smallest_->px))
      smallest_ =
          SmallestCell{f.smallestPx, path.string(), f.smallestCell, framed.size() > 1 ? static_cast<int>(p) : -1};
    if (!f.smallestCell.empty() && f.smallestPx < kSmallestCellPx) {
      Report(Severity::Warning, path.string(), "",
             "cell " + f.smallestCell + ofPart + " is " + number(f.smallestPx) + " px across at " + screen +
                 " (under " + whole(kSmallestCellPx) + ")");
    }
    if (f.farthest > kBoardRayReach) {
      Report(Severity::Warning, path.string(), "",
             "cell " + f.farthestCell + ofPart + " is " + number(f.farthest) +
                 " units from the camera, beyond the tap reach of " + whole(kBoardRayReach));
    }
  }
}

// The checks compare these flags with 1, so any other value acts like 0 there. The warning brings
// out a value such as 2 that would otherwise switch nothing on.
void LevelValidator::CheckFlags(const std::string& file, const LevelType& level) {
  const std::pair<const char*, int> flags[] = {{"HardLevelInt", level.HardLevelInt},
                                               {"MultiLevel", level.MultiLevel},
                                               {"UnlockAblelevel", level.UnlockAblelevel},
                                               {"BonusLevel", level.BonusLevel}};
  for (const auto& [member, value] : flags) {
    if (value != 0 && value != 1) {
      Report(Severity::Warning, file, member, std::to_string(value) + " is neither 0 nor 1; the game acts only on 1");
    }
  }
}

// The container's own folder goes first in the list, ahead of the search folders in their given
// order, so parts kept beside their container need no extra folder.
std::optional<fs::path> LevelValidator::FindPart(const fs::path& container, const std::string& name) const {
  std::vector<fs::path> folders{container.parent_path()};
  folders.insert(folders.end(), searchFolders_.begin(), searchFolders_.end());
  return FindLevelFile(name, folders);
}

void LevelValidator::CheckDailyTime(const fs::path& path, const LevelType& level) {
  const std::string file = path.string();
  if (level.MultiLevel != 1) {
    // Written as a negated "above 0" so that NaN, which fails every comparison, is reported along
    // with zero and negative limits.
    if (!(level.dailyLevelNumber > 0)) {
      Report(Severity::Error, file, "dailyLevelNumber",
             "a daily level needs a time limit above 0 minutes, got " + Fixed(level.dailyLevelNumber));
    }
    return;
  }
  // The daily timer reads the first board built, which for a container is its first part.
  if (level.LevelNames.empty()) return;
  // A first part that cannot be found is left to CheckContainer, which runs after this and reports
  // each missing part.
  const auto partPath = FindPart(path, level.LevelNames.front());
  if (!partPath) return;
  try {
    const LevelType part = ReadLevelFile(*partPath).level;
    if (!(part.dailyLevelNumber > 0)) {
      Report(Severity::Error, file, "LevelNames[0]",
             "the daily time limit is read from the first part, " + Quoted(level.LevelNames.front()) +
                 ", whose dailyLevelNumber is " + Fixed(part.dailyLevelNumber));
    }
  } catch (const LevelFileError&) {
    // Reported against the part file itself.
  }
}

// Validates each part as a file of its own, then reads it again to judge it as a part of this
// container. A bad or missing part is reported against its index and the loop goes on to the next.
void LevelValidator::CheckContainer(const fs::path& path, const LevelType& level) {
  const std::string file = path.string();
  if (level.LevelNames.empty()) {
    Report(Severity::Error, file, "LevelNames", "a container (MultiLevel 1) needs at least one part");
  }
  if (level.BlockNumber > 0) {
    Report(Severity::Warning, file, "BlockNumber", "the cells of a container are not built; only its parts are");
  }
  for (std::size_t i = 0; i < level.LevelNames.size(); ++i) {
    const std::string& name = level.LevelNames[i];
    const std::string member = Indexed("LevelNames", i);
    if (const auto problem = FileNameProblem(name)) {
      Report(Severity::Error, file, member, "the part name " + Quoted(name) + " " + *problem);
      continue;
    }
    const auto partPath = FindPart(path, name);
    if (!partPath) {
      Report(Severity::Error, file, member, "part " + Quoted(name) + " not found");
      continue;
    }
    // Tells ValidateFile not to frame the part alone. It is cleared straight after the call so
    // that later files are framed again.
    inContainer_ = true;
    ValidateFile(*partPath);
    inContainer_ = false;
    // ValidateFile hands back no level and returns at once for a part seen before. Reading again
    // here means that a part shared by two containers is checked against both.
    try {
      const LevelType part = ReadLevelFile(*partPath).level;
      if (part.MultiLevel == 1) {
        Report(Severity::Error, file, member,
               "part " + Quoted(name) + " is a container itself; parts are built as boards");
      }
      const std::pair<const char*, bool> ignored[] = {{"HardLevelInt", part.HardLevelInt != 0},
                                                      {"UnlockAblelevel", part.UnlockAblelevel != 0},
                                                      {"BonusLevel", part.BonusLevel != 0}};
      for (const auto& [flag, set] : ignored) {
        if (set) {
          Report(Severity::Warning, file, member,
                 "part " + Quoted(name) + " sets " + flag + ", which only the container's value decides");
        }
      }
    } catch (const LevelFileError&) {
      // Reported against the part file itself.
    }
  }
}

// Checks the cell count first, then the list lengths, then the values. The later steps rely on a
// count that is not negative.
void LevelValidator::CheckBoard(const std::string& file, const LevelType& level) {
  // What the game itself warns of when it plays the file.
  for (const LevelFileWarning& w : LevelFileWarnings(level))
    Report(w.error ? Severity::Error : Severity::Warning, file, w.member, w.message);
  if (level.BlockNumber < 0) {
    Report(Severity::Error, file, "BlockNumber", std::to_string(level.BlockNumber) + " is negative");
    // The count is turned into std::size_t next. There -1 would become a huge number and every
    // list would look too short.
    return;
  }
  if (level.BlockNumber == 0) Report(Severity::Warning, file, "BlockNumber", "the board has no cells");
  CheckCellLists(file, level);
  CheckCells(file, level);
}

// A short list is an error because cells would lack data; a long one is a warning because the
// surplus is ignored. With BlockNumber 40, a list of 38 fails and a list of 42 gets "the last 2
// are not built".
void LevelValidator::CheckCellLists(const std::string& file, const LevelType& level) {
  const auto n = static_cast<std::size_t>(level.BlockNumber);
  ForEachPerCellList(level, [&](const char* member, std::size_t size) {
    if (size < n) {
      Report(Severity::Error, file, member,
             "holds " + std::to_string(size) + " entries, BlockNumber is " + std::to_string(n));
    } else if (size > n) {
      Report(Severity::Warning, file, member,
             "holds " + std::to_string(size) + " entries, BlockNumber is " + std::to_string(n) + ": the last " +
                 std::to_string(size - n) + " are not built");
    }
  });
  const std::pair<const char*, std::size_t> active[] = {{"BlockRActive", level.BlockRActive.size()},
                                                        {"BlockGActive", level.BlockGActive.size()},
                                                        {"BlockBActive", level.BlockBActive.size()}};
  // As soon as one Active list has entries, all three need at least BlockNumber of them. With 40
  // cells, 40 red entries and no green ones, BlockGActive is an error.
  const bool anyActive = std::any_of(std::begin(active), std::end(active), [](const auto& a) { return a.second > 0; });
  if (!anyActive) return;
  for (const auto& [member, size] : active) {
    if (size < n) {
      Report(Severity::Error, file, member,
             "holds " + std::to_string(size) + " entries, BlockNumber is " + std::to_string(n) +
                 " (the Active colour lists are either all empty or all at least BlockNumber long)");
    }
  }
}

// Checks the values inside the lists. Each loop is bounded by the list's own size as well as by n,
// because CheckCellLists reports a short list without stopping the run. Entries beyond n are not
// looked at, since no cell is built from them.
void LevelValidator::CheckCells(const std::string& file, const LevelType& level) {
  const auto n = static_cast<std::size_t>(level.BlockNumber);
  for (std::size_t k = 0; k < n && k < level.BlockName.size(); ++k) {
    const std::string& name = level.BlockName[k];
    const auto pos = ParseBlockName(name);
    if (!pos) {
      Report(Severity::Error, file, Indexed("BlockName", k),
             Quoted(name) + " is not a cell name x,y (one or two decimal digits each)");
      continue;
    }
    // A well-formed name can still miss the grid, since two digits reach 99.
    if (!InGrid(*pos)) {
      Report(Severity::Error, file, Indexed("BlockName", k),
             name + " lies outside the " + std::to_string(kGridWidth) + " x " + std::to_string(kGridHeight) +
                 " grid (x 0-" + std::to_string(kGridWidth - 1) + ", y 0-" + std::to_string(kGridHeight - 1) + ")");
    }
  }
  for (std::size_t k = 0; k < n && k < level.BlockType.size(); ++k) {
    const int type = level.BlockType[k];
    if (CellKindOf(type) == CellKind::None) {
      Report(Severity::Warning, file, Indexed("BlockType", k),
             std::to_string(type) + " sets no kind: the cell is inert");
    }
  }
  for (std::size_t k = 0; k < n && k < level.BlockSelectedOpenClose.size(); ++k) {
    const int mark = level.BlockSelectedOpenClose[k];
    if (mark != 0 && mark != 1) {
      Report(Severity::Warning, file, Indexed("BlockSelectedOpenClose", k),
             std::to_string(mark) + " is neither 0 nor 1; only 1 marks the solution");
    }
  }
  auto checkChannel = [&](const char* member, const std::vector<float>& list) {
    for (std::size_t k = 0; k < n && k < list.size(); ++k) {
      // The negated range also catches NaN. The message gives the stored value as a whole step of
      // 255; rounding keeps a product just under a step from printing one too low.
      if (!(list[k] >= 0.0f && list[k] <= 1.0f)) {
        Report(Severity::Warning, file, Indexed(member, k),
               Fixed(list[k]) + " lies outside 0-1 and is stored as " +
                   std::to_string(static_cast<int>(std::lround(QuantiseChannel(list[k]) * 255.0f))) + "/255");
      }
    }
  };
  checkChannel("BlockR", level.BlockR);
  checkChannel("BlockG", level.BlockG);
  checkChannel("BlockB", level.BlockB);
  checkChannel("BlockRActive", level.BlockRActive);
  checkChannel("BlockGActive", level.BlockGActive);
  checkChannel("BlockBActive", level.BlockBActive);
  if (level.LevelStyleNumber == 3) {
    // Triangles pointing toward +z (x + y even) are drawn at a yaw of 0, the others at 180.
    for (std::size_t k = 0; k < n && k < level.BlockName.size() && k < level.BlockRotation.size(); ++k) {
      const auto pos = ParseBlockName(level.BlockName[k]);
      // Unusable names were reported above; here they are skipped because an expected yaw exists
      // only for a cell on the grid.
      if (!pos || !InGrid(*pos)) continue;
      const float expected = PlaceCell(3, *pos).yaw;
      // Measures the turn the shorter way round, with one degree of tolerance. Against an expected
      // 0, a yaw of 359.5 differs by min(359.5, 0.5) = 0.5 and passes. Against 180, a yaw of -180
      // gives 360, which wraps to 0 and passes, while a yaw of 0 is 180 off and is reported.
      const double turn = std::fmod(std::fabs(static_cast<double>(level.BlockRotation[k]) - expected), 360.0);
      if (std::min(turn, 360.0 - turn) > 1.0) {
        Report(Severity::Warning, file, Indexed("BlockRotation", k),
               "triangle " + level.BlockName[k] + " at a yaw of " + Fixed(level.BlockRotation[k]) +
                   " points the wrong way for its neighbours (expected " + Fixed(expected) + ")");
      }
    }
  }
}

// Checks the piece lists against each other, then places the pieces on the board and checks what
// each one stands on. The pieces always come from this file, even when the board is that of a
// container's first part.
void LevelValidator::CheckStack(const fs::path& path, const LevelType& level) {
  const std::string file = path.string();
  const std::size_t count = level.StackObjectPosX.size();
  const std::pair<const char*, std::size_t> lists[] = {{"StackObjectPosY", level.StackObjectPosY.size()},
                                                       {"StackObjectPosZ", level.StackObjectPosZ.size()},
                                                       {"StackObjectStackAmount", level.StackObjectStackAmount.size()},
                                                       {"StackObjectColorR", level.StackObjectColorR.size()},
                                                       {"StackObjectColorG", level.StackObjectColorG.size()},
                                                       {"StackObjectColorB", level.StackObjectColorB.size()}};
  bool equal = true;
  for (const auto& [member, size] : lists) {
    if (size != count) {
      equal = false;
      // StackObjectPosX sets the number of pieces. A shorter list leaves a piece without a value
      // and is an error; a longer one is only a warning.
      Report(size < count ? Severity::Error : Severity::Warning, file, member,
             "holds " + std::to_string(size) + " entries, StackObjectPosX holds " + std::to_string(count) +
                 " (one entry per stack piece)");
    }
  }
  if (count == 0) Report(Severity::Warning, file, "StackObjectPosX", "a stack level without stack pieces");
  for (std::size_t j = 0; j < level.StackObjectStackAmount.size() && j < count; ++j) {
    if (level.StackObjectStackAmount[j] < 1) {
      Report(Severity::Error, file, Indexed("StackObjectStackAmount", j),
             std::to_string(level.StackObjectStackAmount[j]) + " units: a piece carries at least 1");
    }
  }
  // Pieces are placed only when the lists agree, so a list that is merely too long, and drew just
  // a warning, also ends the check here.
  if (!equal) return;
  // The pieces stand on part 0: the file itself, or a container's first part.
  LevelType part0 = level;
  if (level.MultiLevel == 1) {
    if (level.LevelNames.empty()) return;
    const auto partPath = FindPart(path, level.LevelNames.front());
    if (!partPath) return;
    try {
      part0 = ReadLevelFile(*partPath).level;
    } catch (const LevelFileError&) {
      return;
    }
  }
  if (!IsStyle(part0.LevelStyleNumber)) return;
  if (part0.LevelStyleNumber != 6) {
    Report(Severity::Warning, file, "LevelStyleNumber",
           "stack pieces step between hexagon neighbours; on " + StyleWord(part0.LevelStyleNumber) +
               " their drag directions do not match the board");
  }
  try {
    const BoardCells cells(part0);
    const auto pieces = PlaceStackPieces(level, cells);
    // The tolerance is a share of the distance between neighbours, so it scales with the cell size
    // of each style.
    const float reach = kPieceOnCellTolerance * NeighbourDistance(part0.LevelStyleNumber);
    for (std::size_t j = 0; j < pieces.size(); ++j) {
      // The member path counts from 0 and the message from 1, so StackObjectPosX[0] is "piece 1".
      const std::string member = Indexed("StackObjectPosX", j);
      const StackPiece& piece = pieces[j];
      if (piece.cell < 0) {
        Report(Severity::Error, file, member, "piece " + std::to_string(j + 1) + " has no board to stand on");
        continue;
      }
      const BoardCell& cell = cells.cells().at(static_cast<std::size_t>(piece.cell));
      const engine::Vec3 offset = piece.position - cell.world;
      // Height is left out, so a piece may sit above its cell without counting as off it. An
      // offset of 3 in x, 2 in y and 4 in z is 5 across.
      const float across = std::sqrt(offset.x * offset.x + offset.z * offset.z);
      if (across > reach) {
        Report(Severity::Error, file, member,
               "piece " + std::to_string(j + 1) + " is " + Fixed(across) + " across the board from the nearest cell " +
                   CellName(cell.pos) + ": it stands on no cell");
      } else if (!cell.Plain()) {
        Report(Severity::Error, file, member,
               "piece " + std::to_string(j + 1) + " stands on cell " + CellName(cell.pos) + ", which is not drawable" +
                   (cell.Bomb() ? " (a bomb)" : ""));
      }
      // Compares only with earlier pieces, so each pair is reported once, against the later piece.
      // Three pieces on one cell give three errors: 1 and 2, 1 and 3, 2 and 3.
      for (std::size_t i = 0; i < j; ++i) {
        if (pieces[i].cell == piece.cell) {
          Report(Severity::Error, file, member,
                 "pieces " + std::to_string(i + 1) + " and " + std::to_string(j + 1) + " stand on the same cell " +
                     CellName(cell.pos) + "; the second switches it off again");
        }
      }
    }
  } catch (const std::exception&) {
    // The board's own lists are reported by its checks.
  }
}

// Checks that each list has names, that each name leads to a file and that the file is of the
// list's kind. It reads the levels only for that comparison; their contents are left to
// ValidateFile. A missing level or an empty list is an error, a level of the wrong kind a warning.
void LevelValidator::ValidateLists(const fs::path& listsPath, const std::vector<fs::path>& levelFolders) {
  const std::string file = listsPath.string();
  LevelLists lists;
  try {
    lists = engine::ReadRecordFromText<LevelLists>(ReadTextFile(listsPath), file);
  } catch (const LevelFileError& e) {
    Report(Severity::Error, file, e.member(), e.problem());
    return;
  } catch (const engine::JsonRecordError& e) {
    Report(Severity::Error, file, PlainMemberPath(e.member()), e.problem());
    return;
  }
  enum class Expect { Board, Stack, Hard, Multi, Unlockable, TriangleSquare, Bomb, Daily };
  const std::tuple<const char*, const std::vector<std::string>*, Expect> kinds[] = {
      {"NormalTutorialLevelPathString", &lists.NormalTutorialLevelPathString, Expect::Board},
      {"NormalLevelPathString", &lists.NormalLevelPathString, Expect::Board},
      {"TriangleSquareLevelPathString", &lists.TriangleSquareLevelPathString, Expect::TriangleSquare},
      {"BombLevelPathString", &lists.BombLevelPathString, Expect::Bomb},
      {"DCLevelPathString", &lists.DCLevelPathString, Expect::Daily},
      {"MultiLevelPathString", &lists.MultiLevelPathString, Expect::Multi},
      {"UnlockAbleLevelPathString", &lists.UnlockAbleLevelPathString, Expect::Unlockable},
      {"BonusLevelPathString", &lists.BonusLevelPathString, Expect::Stack},
      {"HardLevelPathString", &lists.HardLevelPathString, Expect::Hard}};
  // Done before the lists are walked, so the names reach the daily time check in ValidateFile even
  // when some entries below turn out to be missing.
  for (const auto& name : lists.DCLevelPathString) dailyNames_.insert(name);
  for (const auto& [member, names, expect] : kinds) {
    if (names->empty()) {
      Report(Severity::Error, file, member, "is empty: every slot of this kind would fail to build a level");
      continue;
    }
    std::set<std::string> unique;
    for (std::size_t i = 0; i < names->size(); ++i) {
      const std::string& name = (*names)[i];
      const std::string where = Indexed(member, i);
      // A repeated name is still looked up and compared, so a problem with that level is reported
      // for each place it is listed.
      if (!unique.insert(name).second) Report(Severity::Warning, file, where, Quoted(name) + " is listed twice");
      const auto levelPath = FindLevelFile(name, levelFolders);
      if (!levelPath) {
        Report(Severity::Error, file, where, "level " + Quoted(name) + " not found");
        continue;
      }
      LevelType level;
      try {
        level = ReadLevelFile(*levelPath).level;
      } catch (const LevelFileError&) {
        continue;  // reported against the level file
      }
      // Stays empty when the level suits its list; otherwise it holds the end of a sentence that
      // starts with the level's name.
      std::string mismatch;
      switch (expect) {
        case Expect::Stack:
          if (level.BonusLevel != 1) mismatch = "is not a stack level (BonusLevel 1)";
          break;
        case Expect::Hard:
          if (level.HardLevelInt != 1) mismatch = "is not a hard level (HardLevelInt 1)";
          break;
        case Expect::Multi:
          // An unlockable level may be a container too, so MultiLevel alone does not tell the two
          // kinds apart.
          if (level.MultiLevel != 1 || level.UnlockAblelevel == 1) mismatch = "is not a multi-part container";
          break;
        case Expect::Unlockable:
          if (level.UnlockAblelevel != 1) mismatch = "is not an unlockable level (UnlockAblelevel 1)";
          break;
        case Expect::TriangleSquare:
          if (level.LevelStyleNumber != 3 && level.LevelStyleNumber != 4) mismatch = "is neither triangles nor squares";
          break;
        case Expect::Bomb:
          if (std::find(level.BlockType.begin(), level.BlockType.end(), 4) == level.BlockType.end()) {
            mismatch = "has no bomb";
          }
          break;
        case Expect::Board:
        case Expect::Daily:
          // Plain and daily lists share one rule. A hard or unlockable flag is not looked at here.
          if (level.BonusLevel == 1 || level.MultiLevel == 1) mismatch = "is a stack level or a container";
          break;
      }
      if (!mismatch.empty()) Report(Severity::Warning, file, where, Quoted(name) + " " + mismatch);
    }
  }
  // The loop phase needs at least two levels to alternate between: indexes 23 and 24, hence 25
  // names. A list of 24 would leave only index 23 and is warned of. An empty list is skipped
  // because it was reported as an error above.
  if (!lists.NormalLevelPathString.empty() && lists.NormalLevelPathString.size() < kLoopPhaseFirstIndex + 2) {
    Report(Severity::Warning, file, "NormalLevelPathString",
           "holds " + std::to_string(lists.NormalLevelPathString.size()) +
               " names; the loop phase replays from index 23 on, so with fewer than 25 it draws from the whole list");
  }
  // Only a size of exactly 1 matters here: an empty list was already an error, and with two names
  // there is another level to play after index 0.
  if (lists.BonusLevelPathString.size() == 1) {
    Report(Severity::Warning, file, "BonusLevelPathString",
           "holds 1 name; later passes skip index 0 only when there is another to play, so the tutorial repeats");
  }
}

}  // namespace game::levelkit
