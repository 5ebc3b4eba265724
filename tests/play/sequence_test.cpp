// The shipped level sequence from a fresh install: each level solved by tapping its solution or
// dragging its stack pieces, then the next button.
#include <gtest/gtest.h>

#include <iostream>

#include "engine/store/resource_folder.hpp"
#include "tests/play/level_flow.hpp"

namespace play {
namespace {

// Plays the first twenty levels of the shipped sequence in one harness, so each pass starts from
// the counters and saved preferences the last one left. A pass compares those counters with its
// own tally, starts play from the menu if needed, solves the level or moves on with W, then checks
// the last end report and the preferences before waiting for the next scene load. Tap solutions
// are read from the level's file, while stack levels need a covering listed in StackTrails.
constexpr int kLevels = 20;

/// Every file the lists name that the resource folder does not hold.
std::vector<std::string> MissingFiles(const engine::ResourceFolder& resources, const game::LevelLists& lists) {
  std::vector<std::string> missing;
  // A name that stands in two lists, or twice in one, is added once per mention.
  for (const auto* list :
       {&lists.NormalTutorialLevelPathString, &lists.NormalLevelPathString, &lists.TriangleSquareLevelPathString,
        &lists.BombLevelPathString, &lists.DCLevelPathString, &lists.MultiLevelPathString,
        &lists.UnlockAbleLevelPathString, &lists.BonusLevelPathString, &lists.HardLevelPathString})
    for (const std::string& name : *list)
      if (!resources.LoadText("LevelJsons/" + name)) missing.push_back(name);
  return missing;
}

/// Coverings of the stack levels among the first twenty, as `levelkit solve` finds them: each
/// trail starts on a piece's cell.
std::vector<std::vector<game::GridPos>> StackTrails(const std::string& name) {
  if (name == "Bonus01") return {{{12, 14}, {11, 14}, {10, 14}, {9, 14}, {8, 14}}};
  // Diagonal steps follow the hexagon offset: from the even row 14, (9,14) touches (10,15)
  // although its x is one higher.
  if (name == "Bonus02") return {{{10, 13}, {11, 13}, {11, 14}, {11, 15}}, {{10, 14}, {9, 14}, {10, 15}}};
  // Empty means no covering is listed, so the test asks IsStackLevel first to tell such a stack
  // level from one that is tapped.
  return {};
}

TEST(Sequence, TheFirstTwentyLevelsPlayThroughFromAFreshInstall) {
  const engine::ResourceFolder resources(engine::ResourceFolder::DefaultRoot());
  const std::vector<std::string> missing = MissingFiles(resources, ShippedLists());
  if (!missing.empty()) {
    GTEST_SKIP() << "the shipped level set is incomplete: " << missing.size()
                 << " files named in config/level_lists.json are missing from LevelJsons/, the first " << missing[0];
  }

  PlayHarness h(PlayOptions{});
  int mainLevel = 0, levelNumber = 0, bonusLevel = 0;
  std::vector<std::string> skipped;
  for (int i = 0; i < kLevels; ++i) {
    game::M_Level& level = h.level();
    const std::string name = level.state().PrefabName;
    SCOPED_TRACE("level " + std::to_string(i + 1) + ": " + name);
    ASSERT_EQ(level.state().MainLevelNumber, mainLevel);
    ASSERT_EQ(level.state().LevelNumber, levelNumber);
    ASSERT_EQ(level.state().BonusLevelNumber, bonusLevel);
    ASSERT_FALSE(name.empty());
    const std::string label = level.Label();
    // A bonus level leaves LevelNumber alone unless NormalLoopSystem is set; the other two
    // counters go up on each pass. It is read before the level ends because the pass finishes with
    // another level loaded.
    const bool movesSequence = level.setup().NormalLoopSystem || !level.state().isBonusLevel;
    if (!h.input().IsGameStart) PlayFromMenu(h);  // the menu level
    ASSERT_TRUE(h.input().IsGameStart);

    const int loads = h.runtime().scene().loadCount();
    const bool stackLevel = IsStackLevel(resources, name);
    const auto trails = StackTrails(name);
    if (stackLevel && trails.empty()) {
      // A stack level this test has no covering for: W moves on.
      skipped.push_back(name);
      h.Run("key W");
    } else {
      if (stackLevel) {
        for (const auto& trail : trails) {
          ASSERT_TRUE(WaitFor(
              h, [&] { return h.input().GatesOpen(); }, 5))
              << name << " does not open";
          ASSERT_TRUE(DragTrail(h, trail))
              << name << ": the trail from " << trail[0].x << "," << trail[0].y << " cannot be dragged";
        }
        // The result is not tested here: if the level has not ended in time, the check for
        // "success" below fails.
        WaitFor(
            h, [&] { return h.level().state().IsEnd; }, 5);
      } else {
        TapSolution(h, SolutionOf(resources, name), name);
      }
      ASSERT_EQ(h.Report()["state"], "success");
      ASSERT_TRUE(WaitFor(h, [&] { return Showing(h, "NextButton"); })) << "no next button";
      h.Run("click NextButton");
    }

    const auto report = h.Report();
    // The reference points into `report`, so the report has to be kept in a local rather than read
    // from a temporary.
    const auto& end = report["reports"].back();
    EXPECT_EQ(end["event"], "end");
    EXPECT_EQ(end["completed"], true);
    EXPECT_EQ(end["label"], label);
    ++mainLevel;
    ++bonusLevel;
    if (movesSequence) ++levelNumber;
    EXPECT_EQ(report["prefs"]["MainLevelNumber"], mainLevel);
    EXPECT_EQ(report["prefs"]["LevelNumber"], levelNumber);
    EXPECT_EQ(report["prefs"]["BonusLevelNumber"], bonusLevel);
    EXPECT_EQ(report["prefs"]["lastLoopScene"], 0);
    WaitForNextLevel(h, loads);
  }
  EXPECT_EQ(h.Report()["errors"], nlohmann::json::array());
  // Skipped levels do not fail the test; they are recorded and printed so that the gap in coverage
  // stays visible.
  if (!skipped.empty()) {
    std::string names;
    for (const auto& n : skipped) names += (names.empty() ? "" : ", ") + n;
    RecordProperty("skippedStackLevels", names);
    std::cout << "stack levels moved on with W, not played: " << names << "\n";
  }
}

}  // namespace
}  // namespace play
