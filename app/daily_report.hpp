// The daily panel and the calendar as the headless report shows them.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/scene.hpp"

namespace app {

/// Adds "daily" when the daily panel is in the scene and "calendar" when the calendar is:
/// what they show now.
void AddDailyMembers(nlohmann::ordered_json& report, const engine::Scene& scene);

}  // namespace app
