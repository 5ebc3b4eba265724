// HeadlessReport: the JSON object the headless mode prints when it ends.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/runtime.hpp"
#include "game/analytics/analytics.hpp"

namespace app {

/// What the run saw besides the scene itself.
struct RunRecord {
  std::vector<std::string> sounds;  // effect names in the order played
  std::vector<game::AnalyticsReport> reports;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
};

/// The report of the game as it stands now: level, label, state, fail reason, current part,
/// moves left, the cells of every part, sounds, reports, every stored preference, logs.
std::string BuildHeadlessReport(engine::Runtime& runtime, const RunRecord& record);

}  // namespace app
