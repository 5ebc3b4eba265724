// Reading the level counters from the preference store, held inside their range.
#pragma once

#include <string_view>

namespace engine {
class PrefStore;
}

namespace game {

/// The stored counter `key` inside [0, kMaxLevelCounter]. A value outside (a negative, one near the
/// top of an int) is logged as a warning and read as the nearest end.
int ReadLevelCounter(const engine::PrefStore& prefs, std::string_view key);

}  // namespace game
