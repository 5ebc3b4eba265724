/*
 * Inputs are clamped before the sums, so any int gives a score or plan inside the limits.
 */
#include "game/leaderboard/rules/leaderboard_numbers.hpp"

#include <algorithm>

#include "engine/core/checked_int.hpp"

namespace game {

int NextPlayerScore(int score) {
  return engine::ClampedAdd(std::clamp(score, 0, kMaxLeaderboardScore), 10, 0, kMaxLeaderboardScore);
}

ClimbPlan PlanClimb(int rank, int step) {
  const int from = std::clamp(rank, 1, kMaxLeaderboardRank);
  // From rank 5 a step of 8 stops at rank 1 and scrolls 4 rows; a negative step counts as 0.
  const int newRank = engine::ClampedAdd(from, -std::clamp(step, 0, kMaxLeaderboardRank), 1, from);
  return {newRank, std::min(from - newRank, kMaxClimbScrollSteps)};
}

}  // namespace game
