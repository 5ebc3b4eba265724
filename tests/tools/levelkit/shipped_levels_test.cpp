// Every shipped level: one solution that deduction reaches, or trails that cover a stack board.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

#include "engine/store/json_record.hpp"
#include "game/levels/rules/level_choice.hpp"
#include "tools/levelkit/level_file.hpp"
#include "tools/levelkit/level_lists.hpp"
#include "tools/levelkit/solve_report.hpp"

using namespace game;
using namespace game::levelkit;
namespace fs = std::filesystem;

namespace {

fs::path Assets() {
  const char* env = std::getenv("GRIDLIGHT_ASSETS");
  return env ? fs::path(env) : fs::path("assets");
}

TEST(ShippedLevels, EveryListedLevelIsSound) {
  const fs::path folder = Assets() / "LevelJsons";
  const auto lists =
      engine::ReadRecordFromText<LevelLists>(ReadTextFile(Assets() / "config" / "level_lists.json"), "level_lists");
  int checked = 0;
  for (const auto* list :
       {&lists.NormalTutorialLevelPathString, &lists.NormalLevelPathString, &lists.TriangleSquareLevelPathString,
        &lists.BombLevelPathString, &lists.DCLevelPathString, &lists.MultiLevelPathString,
        &lists.UnlockAbleLevelPathString, &lists.BonusLevelPathString, &lists.HardLevelPathString}) {
    for (const auto& name : *list) {
      SCOPED_TRACE(name);
      const SolveReport report = SolveLevel(LoadLevel(folder / (name + ".json"), {}), 2);
      EXPECT_TRUE(report.sound) << FormatSolveText(report);
      for (const auto& part : report.parts) EXPECT_TRUE(part.freeCells.empty());
      ++checked;
    }
  }
  EXPECT_GE(checked, 200);
}

// The level loop as configured, over the first levels a player meets: no kind list is used a
// second time and the normal list does not run out. (A normal file may still come twice: the
// normal index subtracts every kind's slot count, so two kinds sharing a slot step it back.)
TEST(ShippedLevels, ListsLastThroughTheFirstLevelsOfTheLoop) {
  constexpr int kFirstLevels = 165;
  const auto lists =
      engine::ReadRecordFromText<LevelLists>(ReadTextFile(Assets() / "config" / "level_lists.json"), "level_lists");
  const auto loop =
      engine::ReadRecordFromText<LevelLoopInfo>(ReadTextFile(Assets() / "config" / "level_loop.json"), "level_loop");
  std::map<LevelRule, std::set<std::string>> byKind;
  std::set<std::string> met;
  int lastPlayed = 0;
  for (int n = 0; n < kFirstLevels; ++n) {
    SCOPED_TRACE("LevelNumber " + std::to_string(n));
    const LevelChoice c = ChooseLevel({n, n, 999, lastPlayed, 0, ""}, loop, lists, [](int lo, int) { return lo; });
    ASSERT_NE(c.rule, LevelRule::LoopPhase);
    if (c.rule != LevelRule::Normal) {
      EXPECT_TRUE(byKind[c.rule].insert(c.name).second) << c.name << " again";
    }
    if (c.lastPlayedLevelIndex >= 0) lastPlayed = c.lastPlayedLevelIndex;
    met.insert(c.name);
  }
  EXPECT_GE(met.size(), 150u);
}

}  // namespace
