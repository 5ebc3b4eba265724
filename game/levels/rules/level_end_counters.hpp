// The saved counters a level end changes: which values are written, in which order.
#pragma once

#include <string>
#include <vector>

namespace game {

enum class LevelEndKind {
  Next,        // the level is won and the player moves on
  Restart,     // the level is lost and played again
  LeaveDaily,  // a started daily level is left through the menu for the sequence
};

/// The counters as the level controller holds them while a level plays.
struct LevelEndState {
  int LevelNumber = 0;
  int MainLevelNumber = 0;
  int BonusLevelNumber = 0;
  int LastPlayedLevelIndex = 0;
  bool DailyLevel = false;
  bool NormalLoopSystem = true;
  bool isBonusLevel = false;
};

struct PrefWrite {
  std::string key;
  int value = 0;
  friend bool operator==(const PrefWrite&, const PrefWrite&) = default;
};

/// The integer preferences to write, in order. A won daily level moves no level counter (its day
/// is recorded apart); with the loop system off a bonus level is an extra and leaves LevelNumber.
std::vector<PrefWrite> LevelEndWrites(LevelEndKind kind, const LevelEndState& state);

}  // namespace game
