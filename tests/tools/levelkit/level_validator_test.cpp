// Broken level files, each with the one error the validator must name.
#include "tools/levelkit/level_validator.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "engine/core/random.hpp"
#include "engine/store/json_record.hpp"
#include "game/levels/rules/level_limits.hpp"
#include "tests/support/log_capture.hpp"
#include "tools/levelkit/board_record.hpp"
#include "tools/levelkit/framing_check.hpp"
#include "tools/levelkit/level_file.hpp"

using namespace game;
using namespace game::levelkit;
namespace fs = std::filesystem;

namespace {

/// A 3 x 3 square board, the middle a clue; corners on.
LevelType GoodBoard(const std::string& name) {
  // Rows run outermost, so the cell in column x and row y is entry y * 3 + x. The broken rows rely
  // on this: entry 0 is cell 4,6, entry 2 is cell 6,6 and entry 4 is the middle cell 5,7.
  std::vector<DraftCell> cells;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const bool middle = x == 1 && y == 1;
      // True for the four cells beside the middle. They become type 3 just as the middle does, so
      // the board has five type 3 cells, and the four corners are its only drawable ones.
      const bool edge = (x == 1) != (y == 1);
      cells.push_back({{x + 4, y + 6}, middle || edge ? 3 : 1, middle || edge ? 0 : 1});
    }
  }
  // A fixed seed gives MakeBoardRecord the same random sequence on each call, so the expected
  // messages do not depend on the run.
  engine::Random rng(1);
  return MakeBoardRecord(name, 1, 4, cells, kBoardCentre, rng);
}

// A level without cells of its own: it only names its parts. Each part is a separate file that the
// caller has to write as well, unless its absence is the point of the case.
LevelType Container(const std::string& name, std::vector<std::string> parts) {
  LevelType c{};
  c.LevelName = name;
  c.LevelStyleNumber = 4;
  c.MultiLevel = 1;
  c.LevelNames = std::move(parts);
  return c;
}

// One way to break a level file and the error expected for it. `member` must match exactly and is
// empty when the error concerns the whole file; `message` only has to occur somewhere in the text.
struct BrokenCase {
  const char* name;
  std::function<void(const fs::path& folder)> write;  // writes Level.json (and any parts)
  const char* member;
  const char* message;  // a part of the error text
  bool daily = false;   // listed as a daily level
};

void Write(const fs::path& folder, const LevelType& level) { WriteLevelFile(folder, level); }

// Writes to Level.json whatever name the record inside carries, so a case may spoil LevelName and
// still be found by the test.
void WriteText(const fs::path& folder, std::string text) { WriteTextFile(folder / "Level.json", text); }

// Changes the first occurrence only. If `from` is absent, the expectation records a failure and
// replace() then throws std::out_of_range for npos, so a row cannot go on with an unchanged file.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

// Turns a change to a good board into a writer for the table. The change is captured by value
// because the returned function outlives this call, and each run starts from a fresh board.
template <class F>
std::function<void(const fs::path&)> Mutated(F change) {
  return [change](const fs::path& folder) {
    LevelType level = GoodBoard("Level");
    change(level);
    // Goes through WriteText rather than Write, because the change may have altered the name that
    // Write would use for the file.
    WriteText(folder, engine::WriteRecord(level));
  };
}

/// Appends a drawable cell named `name` at `position`.
void AppendCell(LevelType& l, const std::string& name, engine::Vec3 position) {
  // The count and every per-cell list grow together. A list left behind would raise a length error
  // like the one in ShortList, on top of the error the case is after.
  ++l.BlockNumber;
  l.BlockName.push_back(name);
  l.BlockX.push_back(position.x);
  l.BlockY.push_back(position.y);
  l.BlockZ.push_back(position.z);
  l.BlockRotation.push_back(0);
  l.BlockType.push_back(1);
  l.BlockSelectedOpenClose.push_back(0);
  for (auto* list : {&l.BlockR, &l.BlockG, &l.BlockB, &l.BlockRActive, &l.BlockGActive, &l.BlockBActive}) {
    list->push_back(0.5f);
  }
}

// Each row breaks one rule and keeps the rest of the level in order, since the test accepts
// exactly one error. The first string also becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores.
const BrokenCase kBroken[] = {
    {"ElementOfWrongType",
     [](const fs::path& f) {
       // The string goes in front of the first number, which makes it element 0 of the list and
       // explains the index in the expected member.
       WriteText(f, Replace(engine::WriteRecord(GoodBoard("Level")), "\"BlockX\":[", "\"BlockX\":[\"a\","));
     },
     "BlockX[0]", "expected a number, got string"},
    {"MemberOfWrongType",
     [](const fs::path& f) {
       WriteText(
           f, Replace(engine::WriteRecord(GoodBoard("Level")), "\"LevelStyleNumber\":4", "\"LevelStyleNumber\":[4]"));
     },
     "LevelStyleNumber", "expected a number, got array"},
    {"ShortList", Mutated([](LevelType& l) { l.BlockType.pop_back(); }), "BlockType",
     "holds 8 entries, BlockNumber is 9"},
    {"ShortActiveList", Mutated([](LevelType& l) { l.BlockBActive.clear(); }), "BlockBActive", "holds 0 entries"},
    {"BadCellName", Mutated([](LevelType& l) { l.BlockName.at(2) = "a,b"; }), "BlockName[2]", "is not a cell name"},
    {"OutsideGrid", Mutated([](LevelType& l) { l.BlockName.at(0) = "25,3"; }), "BlockName[0]",
     "outside the 20 x 30 grid"},
    {"BadStyle", Mutated([](LevelType& l) { l.LevelStyleNumber = 5; }), "LevelStyleNumber", "is not 3 (triangles)"},
    {"NeighboursApart", Mutated([](LevelType& l) {
       // 7,6 neighbours only 6,6 (entry 2), but sits two columns away from it.
       AppendCell(l, "7,6", {l.BlockX.at(2) + 2.0f, 0.0f, l.BlockZ.at(2)});
     }),
     "BlockX[9]", "these neighbours sit 1.00 apart"},
    {"StrangersTogether", Mutated([](LevelType& l) {
       // 9,9 neighbours nothing, but sits where 7,6 would, next to 6,6.
       AppendCell(l, "9,9", {l.BlockX.at(2) + 1.0f, 0.0f, l.BlockZ.at(2)});
     }),
     "BlockX[9]", "their names are not neighbours"},
    {"BadNameCharacters", Mutated([](LevelType& l) { l.LevelName = "Lev:el"; }), "LevelName",
     "holds the character ':'"},
    {"HardWithoutMoves", Mutated([](LevelType& l) { l.HardLevelInt = 1; }), "HardLevelMoveNumber", "the first switch"},
    {"DailyWithoutTime", Mutated([](LevelType& l) { l.dailyLevelNumber = 0; }), "dailyLevelNumber",
     "a daily level needs a time limit", true},
    {"MissingPart", [](const fs::path& f) { Write(f, Container("Level", {"Nowhere"})); }, "LevelNames[0]",
     "part \"Nowhere\" not found"},
    {"PartNameCharacters", [](const fs::path& f) { Write(f, Container("Level", {"a/b"})); }, "LevelNames[0]",
     "holds the character '/'"},
    {"PartIsContainer",
     [](const fs::path& f) {
       // Level names Inner, and Inner names Board. All three files exist, so the nesting is the
       // only thing left to complain about.
       Write(f, Container("Level", {"Inner"}));
       Write(f, Container("Inner", {"Board"}));
       Write(f, GoodBoard("Board"));
     },
     "LevelNames[0]", "is a container itself"},
    {"ShortLevelPoses",
     [](const fs::path& f) {
       // Two parts but a single position. Both part files are written below so that no missing
       // part adds a second error.
       LevelType c = Container("Level", {"A", "B"});
       c.UnlockAblelevel = 1;
       c.LevelPoses = {{0, 0, 0}};
       Write(f, c);
       Write(f, GoodBoard("A"));
       Write(f, GoodBoard("B"));
     },
     "LevelPoses", "holds 1 positions, the unlockable level has 2 parts"},
    {"StackPieceOffBoard", Mutated([](LevelType& l) {
       l.BonusLevel = 1;
       l.LevelStyleNumber = 4;
       // Entry 0 lies in the leftmost column and columns are 1.0 apart, so three units further
       // left is beyond every cell. The other stack lists get one entry each to match this one.
       l.StackObjectPosX = {l.BlockX.at(0) - 3.0f};
       l.StackObjectPosY = {0};
       l.StackObjectPosZ = {l.BlockZ.at(0)};
       l.StackObjectStackAmount = {2};
       l.StackObjectColorR = l.StackObjectColorG = l.StackObjectColorB = {0.5f};
     }),
     "StackObjectPosX[0]", "it stands on no cell"},
    {"StackPieceOnClue", Mutated([](LevelType& l) {
       l.BonusLevel = 1;
       // Entry 4 is the middle of the board, a clue: the piece does stand on a cell, but on one of
       // the wrong kind.
       l.StackObjectPosX = {l.BlockX.at(4)};
       l.StackObjectPosY = {0};
       l.StackObjectPosZ = {l.BlockZ.at(4)};
       l.StackObjectStackAmount = {2};
       l.StackObjectColorR = l.StackObjectColorG = l.StackObjectColorB = {0.5f};
     }),
     "StackObjectPosX[0]", "which is not drawable"},
    {"TooManyParts",
     [](const fs::path& f) {
       // The limit is 16, so this names 17 parts. They may all be "A", which lets one part file
       // serve for the whole list.
       Write(f, Container("Level", std::vector<std::string>(kMaxLevelParts + 1, "A")));
       Write(f, GoodBoard("A"));
     },
     "", "17 parts, more than the 16 a container may hold; the game refuses the file"},
    {"TooManyCells", Mutated([](LevelType& l) { l.BlockNumber = kMaxCellsPerPart + 1; }), "",
     "601 cells, more than the 600 a board may hold"},
    {"LargerThanAnyLevel",
     [](const fs::path& f) {
       // Trailing spaces leave the JSON itself valid. The padding alone equals the limit, so the
       // record in front of it takes the file over.
       WriteText(f, engine::WriteRecord(GoodBoard("Level")) + std::string(kMaxLevelFileBytes, ' '));
     },
     "", "is larger than 1048576 bytes"},
    {"NotARegularFile", [](const fs::path& f) { ASSERT_EQ(mkfifo((f / "Level.json").c_str(), 0600), 0); }, "",
     "is not a regular file"},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name instead of
// the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenFile : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFile, GivesItsOneError) {
  const BrokenCase& c = GetParam();
  testsupport::TempDir dir;
  c.write(dir.path());
  // The validator learns which levels are daily from this set of names, not from the file, so a
  // daily case has to list "Level" here.
  LevelValidator validator({}, c.daily ? std::set<std::string>{"Level"} : std::set<std::string>{});
  validator.ValidateFile(fs::path(dir.path()) / "Level.json");
  std::vector<Issue> errors;
  // Only errors are counted; a broken file may raise warnings as well without failing its case.
  for (const auto& issue : validator.issues()) {
    if (issue.severity == Severity::Error) errors.push_back(issue);
  }
  // An ASSERT, because the lines below read errors[0]. The lambda that lists the errors runs only
  // when the count is wrong.
  ASSERT_EQ(errors.size(), 1u) << [&] {
    std::string all;
    for (const auto& e : errors) all += FormatIssue(e) + "\n";
    return all;
  }();
  EXPECT_EQ(errors[0].member, c.member);
  EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
  // rfind with position 0 tests for a prefix: the error must be laid to Level.json, also in the
  // cases that write part files beside it.
  EXPECT_EQ(FormatIssue(errors[0]).rfind("error: " + (fs::path(dir.path()) / "Level.json").string() + ": ", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Validator, BrokenFile, ::testing::ValuesIn(kBroken),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Validator, GoodFilesPassAndTriangleCornersAreNotNeighbours) {
  testsupport::TempDir dir;
  LevelType board = GoodBoard("Level");
  // Any time limit other than 0 will do: the validator below is told that "Level" is daily, and a
  // daily level with 0 is an error.
  board.dailyLevelNumber = 3;
  Write(dir.path(), board);
  // Triangles tip to tip (2,3 and 3,3 with 2 + 3 odd) sit as close as neighbours across a base.
  std::vector<DraftCell> triangles{{{2, 3}, 3, 0}, {{3, 3}, 1, 1}, {{2, 4}, 1, 1}, {{3, 4}, 3, 0}};
  engine::Random rng(2);
  Write(dir.path(), MakeBoardRecord("Tri", 1, 3, triangles, kBoardCentre, rng));
  LevelValidator validator({}, {"Level"});
  validator.ValidateFile(fs::path(dir.path()) / "Level.json");
  validator.ValidateFile(fs::path(dir.path()) / "Tri.json");
  // Warnings fail the test here too, so a good board has to pass without a single issue.
  for (const auto& issue : validator.issues()) ADD_FAILURE() << FormatIssue(issue);
  EXPECT_EQ(validator.FilesChecked(), 2);
}

TEST(Validator, WarningsDoNotCountAsErrors) {
  testsupport::TempDir dir;
  LevelType board = GoodBoard("Other");           // the name differs from the file
  board.BlockName.at(1) = board.BlockName.at(0);  // duplicate coordinates
  // The position is copied along with the name, so that entry 1 is a full duplicate of entry 0 and
  // not one name at two places.
  board.BlockX.at(1) = board.BlockX.at(0);
  board.BlockZ.at(1) = board.BlockZ.at(0);
  board.BlockType.at(3) = 7;
  // Written by path, since Write would name the file after "Other" and the difference in names
  // would be gone.
  WriteTextFile(fs::path(dir.path()) / "Level.json", engine::WriteRecord(board));
  LevelValidator validator({}, {});
  validator.ValidateFile(fs::path(dir.path()) / "Level.json");
  EXPECT_EQ(validator.Count(Severity::Error), 0);
  std::vector<std::string> members;
  for (const auto& issue : validator.issues()) members.push_back(issue.member);
  // The whole list is compared, so the order counts as well: the level's name first, then the
  // cells' members.
  EXPECT_EQ(members, (std::vector<std::string>{"LevelName", "BlockName[1]", "BlockType[3]"}));
}

// The framed size and the tap reach are measured as the game frames the level on a phone,
// 390 x 844 unless another screen is given.
LevelType SquaresBoard(int side) {
  // Every third diagonal is made of clues: with side 9 that is 27 of the 81 cells. Cells start at
  // 0,0, so a side of 20 fills the full width of the 20 x 30 grid.
  std::vector<DraftCell> cells;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) cells.push_back({{x, y}, (x + y) % 3 == 0 ? 3 : 1, 0});
  engine::Random rng(3);
  return MakeBoardRecord("Level", 1, 4, cells, kBoardCentre, rng);
}

TEST(Validator, WarnsOfCellsTooSmallToHitAndBeyondTheTapReach) {
  // Parts `step` apart, side by side along x or one above the other along z.
  const auto unlockable = [](engine::Vec3 step) {
    return [step](const fs::path& f) {
      LevelType c = Container("Level", {"A", "B", "C"});
      c.UnlockAblelevel = 1;
      // Three parts at 0, 1 and 2 steps: a step of 5 along x puts them at x = 0, 5 and 10, a step
      // of 40 at 0, 40 and 80.
      c.LevelPoses = {{0, 0, 0}, step, 2.0f * step};
      Write(f, c);
      for (const char* part : {"A", "B", "C"}) Write(f, GoodBoard(part));
    };
  };
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> write;
    std::vector<std::string> warnings;  // parts of the framing warnings, in order
  } cases[] = {
      {"a small board", [](const fs::path& f) { Write(f, GoodBoard("Level")); }, {}},
      {"a board of 20 x 20 squares",
       [](const fs::path& f) { Write(f, SquaresBoard(20)); },
       {"px across at 390 x 844 (under 40)"}},
      {"a board of 9 x 9 squares, which the old 24 px at 540 x 960 let pass",
       [](const fs::path& f) { Write(f, SquaresBoard(9)); },
       {"cell 0,0 is 28.4 px across at 390 x 844 (under 40)"}},
      {"three small unlockable parts one above the other", unlockable({0, 0, -4}), {}},
      {"three small unlockable parts side by side, too wide for a phone",
       unlockable({5, 0, 0}),
       {"of part 0 is 26.7 px", "of part 1 is", "of part 2 is"}},
      {"three small unlockable parts 40 apart",
       unlockable({40, 0, 0}),
       {"of part 0 is", "beyond the tap reach of 100", "of part 1 is", "of part 2 is", "beyond the tap reach of 100"}},
  };
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    c.write(dir.path());
    LevelValidator validator({}, {});
    validator.ValidateFile(fs::path(dir.path()) / "Level.json");
    std::vector<std::string> got;
    // Keeps just the two kinds of framing warning, picked by their wording, so other warnings do
    // not disturb the comparison.
    for (const auto& issue : validator.issues())
      if (issue.message.find("px across") != std::string::npos || issue.message.find("tap reach") != std::string::npos)
        got.push_back(issue.message);
    EXPECT_EQ(validator.Count(Severity::Error), 0) << c.what;
    // A case that lists no warnings must give none, and one that lists some must give at least
    // one; their texts are compared below.
    ASSERT_EQ(got.size() > 0, !c.warnings.empty()) << c.what << ": " << testing::PrintToString(got);
    std::string all;
    for (const auto& g : got) all += g + "\n";
    // Each search starts where the last match began, so the pieces must appear in the listed
    // order. A match is not stepped over: two equal pieces in a row would be met by one warning,
    // while the two about the tap reach have other pieces between them.
    std::size_t at = 0;
    for (const auto& w : c.warnings) {
      at = all.find(w, at);
      ASSERT_NE(at, std::string::npos) << c.what << ": no " << w << " in\n" << all;
    }
  }
}

// The smallest framed cell over every file checked is kept, for the screen measured on.
TEST(Validator, KeepsTheSmallestFramedCellOnTheScreenItMeasures) {
  testsupport::TempDir dir;
  Write(dir.path(), SquaresBoard(9));
  LevelType small = GoodBoard("Small");
  Write(dir.path(), small);
  struct Case {
    engine::Vec2 screen;
    bool warned;
  } cases[] = {{{390, 844}, true}, {{1080, 1920}, false}, {{844, 390}, true}};
  for (const Case& c : cases) {
    LevelValidator validator({}, {});
    validator.SetScreen(c.screen);
    // The file with the larger cells goes first, so the smallest value has to be replaced when the
    // second file is checked, not just kept from the first.
    validator.ValidateFile(fs::path(dir.path()) / "Small.json");
    validator.ValidateFile(fs::path(dir.path()) / "Level.json");
    ASSERT_TRUE(validator.smallest().has_value());
    EXPECT_EQ(validator.smallest()->file, (fs::path(dir.path()) / "Level.json").string()) << c.screen.x;
    // Level.json is a plain board, not a container, and -1 stands for a cell that belongs to no
    // part.
    EXPECT_EQ(validator.smallest()->part, -1);
    // The recorded size and the warning must agree: a warning is due exactly when the smallest
    // cell is below the limit.
    EXPECT_EQ(validator.smallest()->px < kSmallestCellPx, c.warned) << c.screen.x << ": " << validator.smallest()->px;
    EXPECT_EQ(validator.Count(Severity::Warning) > 0, c.warned) << c.screen.x;
  }
}

}  // namespace
