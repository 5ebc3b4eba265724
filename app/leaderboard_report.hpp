// The "leaderboard" member of the headless report: stored values, the animated view, the standings.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/platform/runtime.hpp"

namespace app {

/// {"rank", "score", "playerScore" (stored, or null), "name" (on the player's standings row),
/// "climbing", "view" and "standings" ([rank text, name, score text] top first, the player's
/// row with a fourth element true), "nameField": {"text", "placeholder"}}.
nlohmann::ordered_json LeaderboardReport(engine::Runtime& runtime);

}  // namespace app
