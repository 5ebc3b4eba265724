// CalculationEasing: easing curves over (start, end, value) for code that paces its own counts.
#pragma once

namespace game {

/// value is the fraction of the animation's time, normally 0..1; only Linear and Spring clamp
/// it, every other curve extrapolates. The exponential curves have no special cases at the
/// ends (EaseInExpo at 0 is start + (end - start) / 1024); the elastic ones return start for a
/// value of exactly 0 and end for exactly 1.
class CalculationEasing {
 public:
  enum class Ease : int {
    EaseInQuad = 0,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    Linear,
    Spring,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
  };

  /// (start, end, value) -> the eased value.
  using Function = float (*)(float s, float e, float v);

  /// The curve named like the member; nullptr for a value outside the enumeration.
  static Function GetEasingFunction(Ease easingFunction);

  static float EaseInQuad(float start, float end, float value);
  static float EaseOutQuad(float start, float end, float value);
  static float EaseInOutQuad(float start, float end, float value);
  static float EaseInCubic(float start, float end, float value);
  static float EaseOutCubic(float start, float end, float value);
  static float EaseInOutCubic(float start, float end, float value);
  static float EaseInQuart(float start, float end, float value);
  static float EaseOutQuart(float start, float end, float value);
  static float EaseInOutQuart(float start, float end, float value);
  static float EaseInQuint(float start, float end, float value);
  static float EaseOutQuint(float start, float end, float value);
  static float EaseInOutQuint(float start, float end, float value);
  static float EaseInSine(float start, float end, float value);
  static float EaseOutSine(float start, float end, float value);
  static float EaseInOutSine(float start, float end, float value);
  static float EaseInExpo(float start, float end, float value);
  static float EaseOutExpo(float start, float end, float value);
  static float EaseInOutExpo(float start, float end, float value);
  static float EaseInCirc(float start, float end, float value);
  static float EaseOutCirc(float start, float end, float value);
  static float EaseInOutCirc(float start, float end, float value);
  static float Linear(float start, float end, float value);
  static float Spring(float start, float end, float value);
  static float EaseInBounce(float start, float end, float value);
  static float EaseOutBounce(float start, float end, float value);
  static float EaseInOutBounce(float start, float end, float value);
  static float EaseInBack(float start, float end, float value);
  static float EaseOutBack(float start, float end, float value);
  static float EaseInOutBack(float start, float end, float value);
  static float EaseInElastic(float start, float end, float value);
  static float EaseOutElastic(float start, float end, float value);
  static float EaseInOutElastic(float start, float end, float value);
};

}  // namespace game
