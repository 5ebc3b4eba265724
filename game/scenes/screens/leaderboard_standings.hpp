// The standings of the menu's leaderboard page.
#pragma once

#include "engine/core/scene.hpp"

namespace game {

struct LeaderboardContent;
class PlayerNameMenuController;

/// Fills `page` with the standings: its backdrop, the rows and the name field ("PlayerNameField",
/// "SaveNameButton"). The controller sits on a node of `canvas` that stays active, so the rows
/// are filled at the scene's start and take over each climb while the page is hidden. Returns the
/// name field's controller.
PlayerNameMenuController& BuildStandings(engine::Scene& s, engine::Transform& canvas, engine::Transform& page,
                                         const LeaderboardContent& content);

}  // namespace game
