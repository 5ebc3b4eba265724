#include "game/leaderboard/rules/leaderboard_animation_data.hpp"

#include <algorithm>
#include <cmath>

namespace game {

int LeaderboardAnimationData::WaitingTimeInMilliSeconds() const {
  // In double, so that 0.0025 s is exactly the tie 2.5 ms; capped so that any authored value converts.
  const double ms = std::clamp(static_cast<double>(waitingTime) * 1000.0, -2e9, 2e9);
  if (std::isnan(ms)) return 0;
  return static_cast<int>(std::nearbyint(ms));
}

}  // namespace game
