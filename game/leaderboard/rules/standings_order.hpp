// The order of the standings: ranks one by one from the top with the player in its place, and
// scores that never rise downwards.
#pragma once

#include <vector>

namespace game {

struct RivalStanding {
  int rank = 0;
  int score = 0;
};

struct StandingsOrder {
  /// Indices into the rivals given, top first.
  std::vector<int> order;
  /// The rank and score of each row of `order`.
  std::vector<RivalStanding> rows;
  /// Rivals above the player: the player's row comes after rows[0 .. playerIndex - 1].
  int playerIndex = 0;
};

/// The rivals sorted by their rank (ties keep their order); those ranked above the player stay
/// above, at most playerRank - 1 of them. Then every row is numbered one by one around the
/// player's rank, and each score is held between its neighbours': a rival above the player has
/// at least the score of the row below it, one below at most the score of the row above it, all
/// inside 0 .. kMaxLeaderboardScore.
StandingsOrder ArrangeStandings(const std::vector<RivalStanding>& rivals, int playerRank, int playerScore);

}  // namespace game
