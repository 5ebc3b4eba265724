/*
 * Turns rival ranks into column slots, keeping one slot for the player's row.
 */
#include "game/leaderboard/rules/climb_column.hpp"

#include <algorithm>
#include <numeric>

namespace game {

ClimbColumn PlaceClimbRows(const std::vector<int>& rivalRanks, int standing, int playerSlot, bool scrolling) {
  std::vector<std::size_t> order(rivalRanks.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return rivalRanks[a] < rivalRanks[b]; });
  const int above =
      static_cast<int>(std::count_if(rivalRanks.begin(), rivalRanks.end(), [&](int r) { return r < standing; }));
  const bool moreToComeAbove = scrolling && above > 0 && rivalRanks[order.front()] > 1;
  // With three rivals above and playerSlot 2, shift is 1: the top rival gets slot -1 and the
  // player 2. Only scrolling allows a negative shift, which pushes rows down.
  const int shift = moreToComeAbove ? above - playerSlot : std::max(0, above - playerSlot);
  ClimbColumn out;
  out.rivals.assign(rivalRanks.size(), 0);
  out.player = above - shift;
  int next = 0;
  for (const std::size_t i : order) {
    const int r = rivalRanks[i];
    // next does not advance here, so sharing the player's slot leaves no gap below.
    if (r == standing) {
      out.rivals[i] = out.player;
      continue;
    }
    out.rivals[i] = next - shift + (r > standing ? 1 : 0);
    ++next;
  }
  return out;
}

}  // namespace game
