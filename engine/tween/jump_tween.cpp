/*
 * Computes a jumping object's position from its eased time fraction alone.
 */
#include "engine/tween/jump_tween.hpp"

#include <cmath>

namespace engine {

Vec3 JumpPosition(const Vec3& start, const Vec3& end, float power, int jumps, float w) {
  if (w == 1.0f) return end;
  if (jumps < 1) jumps = 1;
  const float n = static_cast<float>(jumps);
  float hop = std::floor(w * n);
  // Keeps an ease that overshoots on the last parabola. With 3 jumps, w = 0.5 gives hop 1, s = 0.5
  // and height = power.
  if (hop > n - 1) hop = n - 1;
  if (hop < 0) hop = 0;
  const float s = w * n - hop;
  const float height = 4.0f * power * s * (1.0f - s);
  return {start.x + (end.x - start.x) * w, start.y + height + (end.y - start.y) * EaseValue(EaseType::OutQuad, w),
          start.z + (end.z - start.z) * w};
}

}  // namespace engine
