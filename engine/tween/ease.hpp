// Easing curves of the tween system, normalised so that 0 maps to 0 and 1 to 1.
#pragma once

namespace engine {

enum class EaseType {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic,
  InOutElastic,
};

/// Back curves overshoot by this much; the in-out variant by kEaseOvershoot * 1.525.
inline constexpr float kEaseOvershoot = 1.70158f;
/// Elastic curves: amplitude 1, this period, phase a quarter of it (in-out uses the same period).
inline constexpr float kElasticPeriod = 0.3f;

/// The curve at u (fraction of the tween's time). u is not clamped: values outside 0..1
/// extrapolate the formula, which callers that overshoot on purpose rely on.
/// Expo and elastic curves hit exactly 0 at u == 0 and exactly 1 at u == 1.
float EaseValue(EaseType ease, float u);

}  // namespace engine
