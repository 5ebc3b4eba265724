/*
 * Finds the medal for a rank; where ranges overlap, the earlier entry wins.
 */
#include "game/leaderboard/leaderboard_data.hpp"

namespace game {

Picture LeaderboardData::GetMedalByRank(int _Rank) const {
  for (const LeaderboardMedalData& m : leaderboardMedalDatas)
    if (m.IsInRange(_Rank)) return m.MedalSprite();
  return nullptr;
}

}  // namespace game
