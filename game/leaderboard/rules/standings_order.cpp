/*
 * Turns rivals with arbitrary ranks and scores into a consistent page around the player. Each step
 * needs the one before: sorting gives the order, counting better ranks gives the player's place,
 * ranks are numbered outward from it, and scores are then adjusted outward from the player's.
 */
#include "game/leaderboard/rules/standings_order.hpp"

#include <algorithm>
#include <numeric>

#include "game/leaderboard/rules/leaderboard_numbers.hpp"

namespace game {

StandingsOrder ArrangeStandings(const std::vector<RivalStanding>& rivals, int playerRank, int playerScore) {
  const int rank = std::clamp(playerRank, 1, kMaxLeaderboardRank);
  const int score = std::clamp(playerScore, 0, kMaxLeaderboardScore);
  StandingsOrder out;
  out.order.resize(rivals.size());
  std::iota(out.order.begin(), out.order.end(), 0);
  std::stable_sort(out.order.begin(), out.order.end(), [&](int a, int b) {
    return rivals[static_cast<std::size_t>(a)].rank < rivals[static_cast<std::size_t>(b)].rank;
  });
  const auto ranked =
      std::count_if(rivals.begin(), rivals.end(), [&](const RivalStanding& r) { return r.rank < rank; });
  // A player at rank 3 has room for two rows above, so with four better-ranked rivals the last two
  // go below.
  const int above = static_cast<int>(std::min<long long>(ranked, rank - 1));
  out.playerIndex = above;
  const int n = static_cast<int>(rivals.size());
  out.rows.resize(rivals.size());
  for (int i = 0; i < n; ++i) {
    RivalStanding& row = out.rows[static_cast<std::size_t>(i)];
    row.rank = i < above ? rank - above + i : rank + 1 + (i - above);
    row.score = std::clamp(rivals[static_cast<std::size_t>(out.order[static_cast<std::size_t>(i)])].score, 0,
                           kMaxLeaderboardScore);
  }
  // Runs upwards from the player because each row is raised to the settled score below it: 40 and
  // 60 above a player with 50 become 60 and 60.
  for (int i = above - 1; i >= 0; --i) {
    const int below = i == above - 1 ? score : out.rows[static_cast<std::size_t>(i) + 1].score;
    int& s = out.rows[static_cast<std::size_t>(i)].score;
    s = std::max(s, below);
  }
  for (int j = above; j < n; ++j) {
    const int over = j == above ? score : out.rows[static_cast<std::size_t>(j) - 1].score;
    int& s = out.rows[static_cast<std::size_t>(j)].score;
    s = std::min(s, over);
  }
  return out;
}

}  // namespace game
