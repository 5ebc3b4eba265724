// Saving a level end: the counters in one commit, and a won daily level's day before them.
#pragma once

#include <functional>
#include <vector>

#include "game/levels/rules/level_end_counters.hpp"

namespace engine {
class PrefStore;
}

namespace game {

/// Writes `writes` (LevelEndWrites) as one batch, so a kill leaves the counters of the level
/// before or of the level after, never a mix. When `recordDay` is given (a won daily level) it
/// runs first: a kill after it replays the daily level and records its day again, a kill before
/// it leaves the daily level chosen; the day is never lost. A failure to record the day is logged
/// and the counters still move on. `alongside` writes more in the same commit.
void SaveLevelEnd(engine::PrefStore& prefs, const std::vector<PrefWrite>& writes,
                  const std::function<void()>& recordDay = {}, const std::function<void()>& alongside = {});

}  // namespace game
