// AnimationCurve: an authored curve of keys joined by cubic Hermite segments.
#pragma once

#include <vector>

namespace engine {

struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
};

/// Outside its key range the curve holds the end values. An infinite tangent on either side of
/// a segment makes that segment a step (it holds the left value until the right key).
class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Keys are kept sorted by time.
  explicit AnimationCurve(std::vector<CurveKey> keys);

  /// A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  /// Flat tangents at both ends: a smooth S from (t0, v0) to (t1, v1).
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  /// 0 for a curve without keys.
  float Evaluate(float t) const;
  void AddKey(const CurveKey& key);
  const std::vector<CurveKey>& keys() const { return keys_; }

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace engine
