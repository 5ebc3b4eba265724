// PrefsJson: the stored preferences as the headless report shows them.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/store/pref_store.hpp"

namespace app {

/// One member per entry, keys and texts made valid UTF-8: a stored value is outside text (any program
/// can write the database) and one bad byte must not make the report unwritable.
nlohmann::ordered_json PrefsJson(const std::vector<engine::PrefEntry>& entries);

}  // namespace app
