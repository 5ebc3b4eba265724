// The counters a level end writes.
#include "game/levels/rules/level_end_counters.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

// Each state is a copy of the plain one with one or two flags changed, so a differing result comes
// from those flags alone. The writes are compared as whole vectors: order counts, and an extra
// write fails as surely as a missing one.
TEST(LevelEndCounters, WritesPerEndAndLevelKind) {
  LevelEndState plain{.LevelNumber = 9, .MainLevelNumber = 14, .BonusLevelNumber = 3, .LastPlayedLevelIndex = 6};
  LevelEndState daily = plain;
  daily.DailyLevel = true;
  LevelEndState extraBonus = plain;
  extraBonus.NormalLoopSystem = false;
  extraBonus.isBonusLevel = true;
  LevelEndState loopBonus = plain;
  loopBonus.isBonusLevel = true;
  LevelEndState plainOffLoop = plain;
  plainOffLoop.NormalLoopSystem = false;

  // A win raises each of the three counters by one (9 to 10, 14 to 15, 3 to 4) and sets
  // "lastLoopScene" to 0.
  const std::vector<PrefWrite> moveOn = {
      {"LevelNumber", 10}, {"MainLevelNumber", 15}, {"BonusLevelNumber", 4}, {"lastLoopScene", 0}};
  // "LevelNumber" is left out only when the level is a bonus and the loop is off; either flag
  // alone still gives the full list above.
  const std::vector<PrefWrite> extra = {{"MainLevelNumber", 15}, {"BonusLevelNumber", 4}, {"lastLoopScene", 0}};
  // A daily win raises no counter; the 6 is the state's LastPlayedLevelIndex passed through
  // unchanged.
  const std::vector<PrefWrite> dailyWon = {{"DailyLevelNumber", 999}, {"lastPlayedLevelIndex", 6}};
  const std::vector<PrefWrite> leaveDaily = {{"DailyLevelNumber", 999}, {"LastDailyLevel", 999}};
  struct Case {
    const char* what;
    LevelEndKind kind;
    LevelEndState state;
    std::vector<PrefWrite> writes;
  } cases[] = {
      {"won", LevelEndKind::Next, plain, moveOn},
      {"won, loop off", LevelEndKind::Next, plainOffLoop, moveOn},
      {"won bonus in the loop", LevelEndKind::Next, loopBonus, moveOn},
      {"won bonus as an extra", LevelEndKind::Next, extraBonus, extra},
      {"won daily", LevelEndKind::Next, daily, dailyWon},
      {"lost", LevelEndKind::Restart, plain, {}},
      {"lost daily", LevelEndKind::Restart, daily, {}},
      {"left daily", LevelEndKind::LeaveDaily, daily, leaveDaily},
  };
  for (const auto& c : cases) EXPECT_EQ(LevelEndWrites(c.kind, c.state), c.writes) << c.what;
}

}  // namespace
}  // namespace game
