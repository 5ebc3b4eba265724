/*
 * Bounds a counter read from the preference store by the limit that level_limits clamps to.
 */
#include "game/levels/rules/saved_counters.hpp"

#include "game/common/rules/held_inside.hpp"
#include "game/levels/rules/level_limits.hpp"

namespace game {

int ReadLevelCounter(const engine::PrefStore& prefs, std::string_view key) {
  return ReadStoredInt(prefs, key, 0, 0, kMaxLevelCounter);
}

}  // namespace game
