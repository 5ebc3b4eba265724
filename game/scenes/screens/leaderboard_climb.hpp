// The leaderboard climb card of the success screen.
#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"

namespace game {

class Leaderboard;
struct LeaderboardContent;

/// The climb card under `successScreen` with the animated view and the win-screen driver, which
/// the screen's entrance starts (Leaderboard::Enter). `nextButton` is hidden here and shown by
/// the view when the climb ends.
engine::Ref<Leaderboard> BuildLeaderboardClimb(engine::Scene& s, engine::Transform& successScreen,
                                               const LeaderboardContent& content, engine::GameObject& nextButton);

}  // namespace game
