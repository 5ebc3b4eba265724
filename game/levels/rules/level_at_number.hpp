// Which level the sequence showed at a number the player has passed: the counters of then,
// walked back from the counters of now, given to the level choice.
#pragma once

#include <optional>

#include "game/levels/rules/level_choice.hpp"
#include "game/levels/rules/level_loop_info.hpp"

namespace game {

/// The three counters a won level moves, as stored now.
struct SequenceCounters {
  int MainLevelNumber = 0;
  int LevelNumber = 0;
  int BonusLevelNumber = 0;
};

/// The counters as they stood while level `number` (shown as "LEVEL number") was played: every
/// win since raised MainLevelNumber and BonusLevelNumber by one, and LevelNumber by one unless it
/// was a bonus level with the loop system off. None when `number` is not a passed level (below 1
/// or past MainLevelNumber) or when the stored counters cannot have come from that many wins.
std::optional<SequenceCounters> CountersAtLevel(int number, const SequenceCounters& now, const LevelLoopInfo& loop,
                                                bool normalLoopSystem);

/// The level choice for passed level `number`, by the rules the sequence chose it with. A level
/// the sequence drew at random (the loop phase, a bonus list used again) is drawn again.
std::optional<LevelChoice> ChooseLevelAt(int number, const SequenceCounters& now, const LevelLoopInfo& loop,
                                         bool normalLoopSystem, const LevelLists& lists, const RandomRange& random);

}  // namespace game
