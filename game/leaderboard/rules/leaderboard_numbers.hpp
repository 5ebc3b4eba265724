// The leaderboard's numbers held inside ranges every sum the game makes with them fits, and the
// plan of one climb: the rank it reaches and the rows it scrolls.
#pragma once

#include "game/common/rules/held_inside.hpp"

namespace game {

/// Ranks run from 1 to this; far past any player, and with room above for the rows around one.
inline constexpr int kMaxLeaderboardRank = 1'000'000'000;
/// Scores run from 0 to this; a rival row's score may lie a little above.
inline constexpr int kMaxLeaderboardScore = 1'000'000'000;
/// A climb scrolls at most this many rows, however many ranks it gains.
inline constexpr int kMaxClimbScrollSteps = 100;

/// The score after one more win: 10 more, never past kMaxLeaderboardScore.
int NextPlayerScore(int score);

struct ClimbPlan {
  int newRank = 1;
  /// Rows scrolled past the player: the ranks gained, at most kMaxClimbScrollSteps.
  int scrollSteps = 0;
};
/// A climb from `rank` by `step` ranks: it ends at rank 1 at best and scrolls only the ranks it gains.
ClimbPlan PlanClimb(int rank, int step);

}  // namespace game
