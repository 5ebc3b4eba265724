// The leaderboard's screens: the climb on the success screen and the standings page of the menu.
#pragma once

#include "engine/core/scene.hpp"

namespace game {

struct LeaderboardContent;

/// The climb card on the success screen with the win-screen driver and the animated view. The
/// next button is hidden until the climb has ended.
void BuildLeaderboardClimb(engine::Scene& s, engine::Transform& successScreen, const LeaderboardContent& content,
                           engine::GameObject& nextButton);

/// The standings page ("LeaderboardPage", hidden) with its rows and the name field
/// ("PlayerNameField", "SaveNameButton", "StandingsCloseButton"), and the button on the menu
/// that opens it ("LeaderboardButton").
void BuildStandingsPage(engine::Scene& s, engine::Transform& canvas, const LeaderboardContent& content,
                        engine::Transform& menu);

}  // namespace game
