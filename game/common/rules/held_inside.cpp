#include "game/common/rules/held_inside.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/store/pref_store.hpp"

namespace game {

int HeldInside(int value, int lo, int hi, std::string_view what) {
  const int used = std::clamp(value, lo, hi);
  if (used != value)
    engine::LogWarning(std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(lo) + " to " +
                       std::to_string(hi) + "; it is read as " + std::to_string(used));
  return used;
}

int ReadStoredInt(const engine::PrefStore& prefs, std::string_view key, int fallback, int lo, int hi) {
  const std::string what = "saved \"" + std::string(key) + "\"";
  // Two defaults tell an integer from a value of another kind (text, say), which reads as the fallback.
  if (prefs.HasKey(key) && prefs.GetInt(key, 0) == 0 && prefs.GetInt(key, 1) == 1)
    engine::LogWarning(what + " is not a whole number; it is read as " + std::to_string(fallback));
  return HeldInside(prefs.GetInt(key, fallback), lo, hi, what);
}

}  // namespace game
