/*
 * Plain arithmetic for pacing a climb: one function shares out the remaining time, the other
 * interpolates the displayed score; no state is kept, so the caller tracks elapsed time and step
 * index.
 */
#include "game/leaderboard/rules/climb_pacing.hpp"

#include <algorithm>
#include <cmath>

namespace game {

float PlannedStepDuration(float duration, float elapsed, int rankStep, int i) {
  const int left = rankStep - i;
  if (left <= 0) return 0;
  return (duration - elapsed) / std::pow(static_cast<float>(left), 1.3f);
}

int ClimbScoreAt(ClimbEase ease, int currentScore, int finalScore, int i, int rankStep) {
  // A climb of no steps counts as finished, so u is 1.
  const float u = rankStep > 0 ? static_cast<float>(i) / static_cast<float>(rankStep) : 1.0f;
  float t = ease ? ease(0, 1, u) : u;
  if (!(t >= 0)) t = 0;  // NaN too
  t = std::min(t, 1.0f);
  // The difference in single precision: as ints it could overflow.
  const float score =
      static_cast<float>(currentScore) + t * (static_cast<float>(finalScore) - static_cast<float>(currentScore));
  // The clamp comes before the cast because converting a float outside int's range is undefined.
  return static_cast<int>(std::nearbyint(std::clamp(score, -2e9f, 2e9f)));
}

}  // namespace game
