/*
 * Repeats the level choice for an earlier level by undoing wins one at a time and passing the
 * resulting counters to ChooseLevel.
 */
#include "game/levels/rules/level_at_number.hpp"

namespace game {

std::optional<SequenceCounters> CountersAtLevel(int number, const SequenceCounters& now, const LevelLoopInfo& loop,
                                                bool normalLoopSystem) {
  if (number < 1 || number > now.MainLevelNumber) return std::nullopt;
  const KindSlots bonus{loop.BonusLevelStart, loop.BonusLevelPerLength};
  SequenceCounters then = now;
  // One step back per win, from the last one: the level it finished had the counters of then.
  while (then.MainLevelNumber > number - 1) {
    --then.MainLevelNumber;
    --then.BonusLevelNumber;
    if (then.BonusLevelNumber < 0) return std::nullopt;
    // BonusLevelNumber is lowered first, because the slot test needs the value the level was
    // played with, not the one its win left.
    if (normalLoopSystem || !bonus.IsSlot(then.BonusLevelNumber)) --then.LevelNumber;
    if (then.LevelNumber < 0) return std::nullopt;
  }
  return then;
}

std::optional<LevelChoice> ChooseLevelAt(int number, const SequenceCounters& now, const LevelLoopInfo& loop,
                                         bool normalLoopSystem, const LevelLists& lists, const RandomRange& random) {
  const std::optional<SequenceCounters> then = CountersAtLevel(number, now, loop, normalLoopSystem);
  if (!then) return std::nullopt;
  // The other inputs keep their defaults: no test name, no daily level, and a LastLoopScene of 0,
  // which makes the loop phase draw afresh.
  LevelChoiceInput in;
  in.LevelNumber = then->LevelNumber;
  in.BonusLevelNumber = then->BonusLevelNumber;
  return ChooseLevel(in, loop, lists, random);
}

}  // namespace game
