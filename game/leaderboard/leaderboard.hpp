// Leaderboard: the win-screen driver — each win adds 10 points and plays the climb.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/leaderboard/picture.hpp"

namespace game {

class LeaderboardLayoutView;

/// Sits on the success screen; the screen's entrance calls Enter once per won level.
class Leaderboard : public engine::Component {
 public:
  enum class GameState { IDLE = 0, PLAYING = 1, LEADERBOARD = 2 };

  int currentScore = 0;
  std::string playerName = "Player";
  Picture playerFlag;
  engine::Ref<LeaderboardLayoutView> leaderboard;
  GameState gameState = GameState::IDLE;
  float elapsedTime = 0;  // since the state last changed
  /// Whether a level was won whose climb is owed (handed in by the scene build): a scene that
  /// ends before the success screen opened climbs then, at once, so the win's climb is kept.
  std::function<bool()> climbOwed;

  /// The success screen opened: grows in and ends the game (EndGame).
  void Enter();
  /// Adds 10 to the score (held below kMaxLeaderboardScore) and shows the climb from the old score
  /// to the new one, which stores it as "PlayerScore".
  void EndGame();
  void ShowLeaderboard(int startScore, int newScore);
  void ChangeState(GameState newState);

 protected:
  void Awake() override;
  void Update() override;
  void OnSceneEnd() override;

 private:
  bool entered_ = false;
};

}  // namespace game
