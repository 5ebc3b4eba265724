// LeaderboardData: the layout of the animated leaderboard and the medals by rank.
#pragma once

#include <memory>
#include <vector>

#include "game/leaderboard/picture.hpp"
#include "game/leaderboard/rules/leaderboard_rank_data.hpp"
#include "game/leaderboard/rules/rank_range.hpp"

namespace game {

struct LeaderboardMedalData {
  std::vector<RankRange> ranges;
  Picture medalSprite;

  bool IsInRange(int _Rank) const { return AnyHolds(ranges, _Rank); }
  const Picture& MedalSprite() const { return medalSprite; }
};

struct LeaderboardData {
  /// Rows of the animated view, the player's included.
  int slotCount = 0;
  /// The player's row index when the rank is greater than this; also the standings' player index.
  int playerSlotIndex = 0;
  /// Vertical gap between two rows, in the row container's units.
  float margin = 0;
  std::shared_ptr<const game::LeaderboardRankData> LeaderboardRankData;
  std::vector<LeaderboardMedalData> leaderboardMedalDatas;

  /// The medal of the first entry that holds the rank; none when no entry does.
  Picture GetMedalByRank(int _Rank) const;
};

}  // namespace game
