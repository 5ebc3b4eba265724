/*
 * Reads a saved level counter and clamps it, so that a damaged save still yields a usable number.
 */
#include "game/levels/saved_counters.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/store/pref_store.hpp"
#include "game/levels/level_limits.hpp"

namespace game {

int ReadLevelCounter(const engine::PrefStore& prefs, std::string_view key) {
  const int stored = prefs.GetInt(key);
  const int used = ClampLevelCounter(stored);
  // The store is not corrected, so the warning can return on later reads.
  if (used != stored)
    engine::LogWarning("saved \"" + std::string(key) + "\" " + std::to_string(stored) + " is outside 0-" +
                       std::to_string(kMaxLevelCounter) + "; it is read as " + std::to_string(used));
  return used;
}

}  // namespace game
