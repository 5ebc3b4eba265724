/*
 * Maps the way a level ended to the preference writes it causes, as data only; SaveLevelEnd is
 * what commits them.
 */
#include "game/levels/rules/level_end_counters.hpp"

#include "game/levels/rules/level_choice.hpp"
#include "game/levels/rules/level_limits.hpp"

namespace game {

std::vector<PrefWrite> LevelEndWrites(LevelEndKind kind, const LevelEndState& s) {
  switch (kind) {
    case LevelEndKind::Restart:
      return {};
    case LevelEndKind::LeaveDaily:
      return {{"DailyLevelNumber", kNoDailyLevel}, {"LastDailyLevel", kNoDailyLevel}};
    case LevelEndKind::Next:
      break;
  }
  if (s.DailyLevel) return {{"DailyLevelNumber", kNoDailyLevel}, {"lastPlayedLevelIndex", s.LastPlayedLevelIndex}};
  std::vector<PrefWrite> out;
  // CountersAtLevel undoes this same rule when it walks back, so the two must change together.
  if (s.NormalLoopSystem || !s.isBonusLevel) out.push_back({"LevelNumber", NextLevelCounter(s.LevelNumber)});
  out.push_back({"MainLevelNumber", NextLevelCounter(s.MainLevelNumber)});
  out.push_back({"BonusLevelNumber", NextLevelCounter(s.BonusLevelNumber)});
  // Zero means no draw is held, so the next loop-phase level picks a new file.
  out.push_back({"lastLoopScene", 0});
  return out;
}

}  // namespace game
