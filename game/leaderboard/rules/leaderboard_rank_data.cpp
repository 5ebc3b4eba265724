/*
 * Finds a row's colours by scanning the colour entries in list order, so where ranges overlap the
 * earlier entry wins.
 */
#include "game/leaderboard/rules/leaderboard_rank_data.hpp"

namespace game {

LeaderboardBackgroundColors LeaderboardRankData::GetBackgroundColorsByRank(int _Rank, bool _Player) const {
  for (const LeaderboardRankColorData& c : colorDatas) {
    if (!c.IsRankInRange(_Rank)) continue;
    if (_Player) return {c.playerBackgroundColor, c.playerRankBackgroundColor};
    return {c.backgroundColor, c.rankBackgroundColor};
  }
  return {};
}

}  // namespace game
