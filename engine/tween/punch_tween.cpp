/*
 * Lays a punch out in advance as a list of legs between offsets, then looks up the offset for a
 * given time. PunchDriver adds that offset to the start value it read, so the last leg's return to
 * zero puts the property back where it began.
 */
#include "engine/tween/punch_tween.hpp"

#include <cmath>

namespace engine {
namespace {

// A vibrato no animation could show; keeps an absurd authored value from allocating millions of legs.
constexpr double kMaxPunchSegments = 10000;

Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
  const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (len <= maxLength || len == 0.0f) return v;
  return v * (maxLength / len);
}

}  // namespace

std::vector<PunchSegment> PunchPath(const Vec3& punch, float duration, int vibrato, float elasticity) {
  elasticity = Clamp01(elasticity);
  const double legs = std::trunc(static_cast<double>(vibrato) * static_cast<double>(duration));
  // The cap is applied while the product is still a double, since a huge one would not fit an int.
  const int n = legs < 2 ? 2 : static_cast<int>(legs > kMaxPunchSegments ? kMaxPunchSegments : legs);
  const float strength = std::sqrt(punch.x * punch.x + punch.y * punch.y + punch.z * punch.z);
  const float fn = static_cast<float>(n);

  std::vector<PunchSegment> path(static_cast<std::size_t>(n));
  Vec3 previous(0, 0, 0);
  for (int i = 0; i < n; ++i) {
    Vec3 offset(0, 0, 0);
    if (i == 0) {
      offset = punch;
    } else if (i < n - 1) {
      // With 10 legs, leg 1 swings back to 0.9 of the strength times the elasticity and leg 2
      // forward to 0.8.
      const float s = strength * (1.0f - static_cast<float>(i) / fn);
      offset = (i % 2 == 1) ? -ClampMagnitude(punch, s * elasticity) : ClampMagnitude(punch, s);
    }
    PunchSegment& seg = path[static_cast<std::size_t>(i)];
    seg.from = previous;
    seg.to = offset;
    // The weights 1 to n add up to n(n + 1) / 2, hence the factor 2. Ten legs over 1 second run
    // from about 0.018 to 0.18 seconds.
    seg.seconds = 2.0f * duration * static_cast<float>(i + 1) / (fn * (fn + 1.0f));
    previous = offset;
  }
  return path;
}

Vec3 PunchOffsetAt(const std::vector<PunchSegment>& path, float seconds) {
  float begin = 0;
  for (const PunchSegment& seg : path) {
    const float end = begin + seg.seconds;
    if (seconds < end) {
      const float f = seg.seconds > 0 ? Clamp01((seconds - begin) / seg.seconds) : 1.0f;
      return TweenMix(seg.from, seg.to, EaseAt(EaseType::OutQuad, f));
    }
    begin = end;
  }
  return path.empty() ? Vec3(0, 0, 0) : path.back().to;
}

}  // namespace engine
