// Numbers from configuration and saved data held inside the range the game can use, with a
// warning for each one moved: one rule for every subsystem that reads them.
#pragma once

#include <string_view>

namespace engine {
class PrefStore;
}

namespace game {

/// `value` inside [lo, hi]; a value outside is logged as a warning naming `what` and read as the
/// nearest end.
int HeldInside(int value, int lo, int hi, std::string_view what);
/// The stored integer `key` (or `fallback` when absent, or with a warning when the key holds no integer)
/// inside [lo, hi], as HeldInside.
int ReadStoredInt(const engine::PrefStore& prefs, std::string_view key, int fallback, int lo, int hi);

}  // namespace game
