// LeaderboardRankData: the rank progression of the leaderboard and the row colours by rank.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "game/leaderboard/rules/rank_range.hpp"

namespace game {

/// A row's two background colours, copied by value. The default is transparent black twice.
struct LeaderboardBackgroundColors {
  engine::Color backgroundColor{0, 0, 0, 0};
  engine::Color rankBackgroundColor{0, 0, 0, 0};
};

struct LeaderboardRankColorData {
  std::vector<RankRange> rankRanges;
  engine::Color backgroundColor{0, 0, 0, 0};
  engine::Color rankBackgroundColor{0, 0, 0, 0};
  engine::Color playerBackgroundColor{0, 0, 0, 0};
  engine::Color playerRankBackgroundColor{0, 0, 0, 0};

  bool IsRankInRange(int _Rank) const { return AnyHolds(rankRanges, _Rank); }
};

struct LeaderboardRankData {
  int playerStartRank = 0;
  int minRankStep = 0;
  /// Excluded: one win gains draw(minRankStep, maxRankStep) ranks.
  int maxRankStep = 0;
  int maxScore = 0;
  /// Selects the kind of rows; the animated view and the standings read it in opposite senses.
  bool scoreStatus = false;
  std::vector<LeaderboardRankColorData> colorDatas;

  /// The first entry of colorDatas that holds the rank: its player colours when _Player, else
  /// its rival colours; transparent black when no entry holds it.
  LeaderboardBackgroundColors GetBackgroundColorsByRank(int _Rank, bool _Player) const;
};

}  // namespace game
