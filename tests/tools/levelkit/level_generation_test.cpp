// Generated levels: sound for every kind, and the same files for the same seed.
#include <gtest/gtest.h>

#include <functional>

#include "engine/store/json_record.hpp"
#include "tests/support/log_capture.hpp"
#include "tools/levelkit/level_file.hpp"
#include "tools/levelkit/level_set.hpp"
#include "tools/levelkit/level_validator.hpp"
#include "tools/levelkit/solve_report.hpp"

using namespace game;
using namespace game::levelkit;
namespace fs = std::filesystem;

namespace {

// Joins the JSON of the files in order, a newline after each, so a changed value or a changed
// order of files changes the text that is hashed.
std::size_t HashOf(const std::vector<LevelType>& files) {
  std::string all;
  for (const auto& f : files) all += engine::WriteRecord(f) + "\n";
  return std::hash<std::string>{}(all);
}

struct KindCase {
  LevelKind kind;
  int style;
  int cells;
};

const KindCase kKinds[] = {
    {LevelKind::Plain, 4, 40},      {LevelKind::Plain, 6, 60},     {LevelKind::TriangleSquare, 3, 45},
    {LevelKind::Bomb, 6, 50},       {LevelKind::Hard, 4, 50},      {LevelKind::Multi, 6, 25},
    {LevelKind::Unlockable, 3, 20}, {LevelKind::Stack, 6, 24},     {LevelKind::Daily, 4, 70},
};

TEST(Generation, EveryKindIsSoundValidAndRepeatsForItsSeed) {
  for (const auto& c : kKinds) {
    // The seed follows from the cell count, so 40 cells give 1040. The trace prints it, which lets
    // a failing row be generated again by itself.
    const std::uint64_t seed = 1000 + static_cast<std::uint64_t>(c.cells);
    SCOPED_TRACE(std::string(LevelKindWord(c.kind)) + " style " + std::to_string(c.style) + " seed " +
                 std::to_string(seed));
    KindRequest request;
    request.kind = c.kind;
    request.name = "Gen";
    request.style = c.style;
    request.cells = c.cells;
    request.parts = 3;
    const auto first = GenerateKind(request, seed);
    const auto again = GenerateKind(request, seed);
    EXPECT_EQ(HashOf(first), HashOf(again));
    // Catches a generator that ignores its seed, which would still pass the line above.
    EXPECT_NE(HashOf(first), HashOf(GenerateKind(request, seed + 1)));

    testsupport::TempDir dir;
    // All files go to disk before Gen.json is checked, because a container's parts are looked up
    // as files beside it.
    for (const auto& level : first) WriteLevelFile(dir.path(), level);
    const fs::path main = fs::path(dir.path()) / "Gen.json";
    LevelValidator validator({}, {});
    validator.ValidateFile(main);
    // Warnings fail the test too, as the loop does not look at the severity.
    for (const auto& issue : validator.issues()) ADD_FAILURE() << FormatIssue(issue);
    const SolveReport report = SolveLevel(LoadLevel(main, {}), 2);
    EXPECT_TRUE(report.sound) << FormatSolveText(report);
    if (c.kind == LevelKind::Hard) {
      // Stops the test before parts[0] is read from an empty report.
      ASSERT_EQ(report.parts.size(), 1u);
      // Two spare switches beyond the solution, before the switch that fails the level.
      EXPECT_EQ(AllowedSwitches(report.moveLimit), *report.parts[0].minimum.switches + 2);
    }
    if (c.kind == LevelKind::Bomb) {
      ASSERT_TRUE(report.parts.at(0).blindCount.has_value());
      EXPECT_GT(report.parts[0].bombs, 0);
    }
    if (c.kind == LevelKind::Multi || c.kind == LevelKind::Unlockable) {
      // request.parts is 3, so these kinds return one file more than their parts.
      EXPECT_EQ(first.size(), 4u);
    }
  }
}

}  // namespace
