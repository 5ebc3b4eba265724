/*
 * Turns the screen-to-reference ratio of each axis into one factor, chosen by the scaler's mode.
 */
#include "engine/core/canvas_scale.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float ScaleFactor(const CanvasScaler& s, Vec2 screen) {
  const Vec2 ref = s.referenceResolution;
  // Written as a negated test so that a NaN size also gives 0.
  if (!(screen.x > 0 && screen.y > 0 && ref.x > 0 && ref.y > 0)) return 0;
  const float rw = screen.x / ref.x, rh = screen.y / ref.y;
  switch (s.mode) {
    case ScaleMode::ConstantPixelSize:
      return s.constantScale > 0 ? s.constantScale : 0;
    case ScaleMode::MatchWidthOrHeight: {
      const float t = std::clamp(s.matchWidthOrHeight, 0.0f, 1.0f);
      // Ratios 2 and 0.5 at t = 0.5 give 1, where a plain average would give 1.25.
      return std::exp2(std::log2(rw) * (1 - t) + std::log2(rh) * t);
    }
    case ScaleMode::Expand:
      return std::min(rw, rh);
  }
  return 0;
}

}  // namespace engine::ui
