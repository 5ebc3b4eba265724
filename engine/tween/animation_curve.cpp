/*
 * Evaluates a keyed curve by finding the segment around a time and blending its two end values and
 * slopes with the cubic Hermite basis. The search relies on keys_ being sorted, which the
 * constructor and AddKey both maintain.
 */
#include "engine/tween/animation_curve.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Two keys at one time would divide by zero, so their slope is 0.
  const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

void AnimationCurve::AddKey(const CurveKey& key) {
  auto at =
      std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float t, const CurveKey& k) { return t < k.time; });
  // A key goes in after those of equal time. With values 0 and 5 both at time 1 inside the curve,
  // evaluating at 1 gives 5.
  keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0.0f;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // First key strictly after t; the segment is (k0, k1) with k0.time <= t < k1.time.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const CurveKey& k) { return x < k.time; });
  const CurveKey& k1 = *it;
  const CurveKey& k0 = *(it - 1);
  // An infinite slope would make the blend below infinite or NaN.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  const float d = k1.time - k0.time;
  const float s = (t - k0.time) / d;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Slopes are per unit of time while s runs from 0 to 1, hence the factor d. For Linear(0, 0, 2,
  // 10) at t = 1, this gives 1.25 + 5 - 1.25 = 5.
  return h00 * k0.value + h10 * d * k0.outTangent + h01 * k1.value + h11 * d * k1.inTangent;
}

}  // namespace engine
