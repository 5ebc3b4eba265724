// The solve report of a hard level whose move limit lies outside any sensible range.
#include "tools/levelkit/solve_report.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "tests/support/log_capture.hpp"
#include "tools/levelkit/level_file.hpp"

using namespace game;
using namespace game::levelkit;
namespace fs = std::filesystem;

TEST(SolveReport, AMoveLimitOutsideItsRangeIsReadAsTheGameReadsIt) {
  const LevelFile shipped = ReadLevelFile("assets/LevelJsons/Hard01.json");
  // The cases change only the move limit, so the test first makes sure that the file is a hard
  // level, the kind with such a limit.
  ASSERT_EQ(shipped.level.HardLevelInt, 1);
  struct Case {
    int file;
    int limit;
    bool sound;
  } cases[] = {{INT_MIN, 0, false}, {-5, 0, false}, {INT_MAX, 1'000'000, true}};
  // Negative limits are read as 0, which leaves too few switches for the solution, so the level is
  // unsound. INT_MAX is cut to 1,000,000, which is ample.
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    LevelType level = shipped.level;
    level.HardLevelMoveNumber = c.file;
    const fs::path path = WriteLevelFile(dir.path(), level);
    const SolveReport report = SolveLevel(LoadLevel(path, {}), 2);
    EXPECT_EQ(report.moveLimit, c.limit) << c.file;
    EXPECT_EQ(report.sound, c.sound) << c.file;
    EXPECT_FALSE(FormatSolveText(report).empty());
    EXPECT_EQ(SolveJson(report).value("moveLimit", 0), c.limit) << c.file;
  }
}
