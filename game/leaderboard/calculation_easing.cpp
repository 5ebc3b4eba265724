/*
 * Turns a fraction of an animation's time into a value between a start and an end. The polynomial,
 * sine, circular, bounce, back and elastic curves go through Scaled, which takes the shape from
 * the engine and stretches it over the range; the exponential curves and Spring are worked out
 * here. GetEasingFunction maps an enumerator to a plain function pointer, so a caller can choose a
 * curve once and call it repeatedly. Nothing is stored between calls.
 */
#include "game/leaderboard/calculation_easing.hpp"

#include <array>
#include <cmath>

#include "engine/core/math.hpp"
#include "engine/tween/ease.hpp"

namespace game {
namespace {

using engine::EaseType;

// The curves the engine's tweens share: the same shape, scaled from start to end.
float Scaled(EaseType ease, float start, float end, float value) {
  // The difference is signed, so an end below the start runs downwards. A shape value of 0.25
  // between 10 and 20 gives 12.5, and a shape value outside 0..1 lands outside the range.
  return start + (end - start) * engine::EaseValue(ease, value);
}

// Kept in float so that the arithmetic in Spring stays in single precision.
constexpr float kPi = 3.14159265358979f;

}  // namespace

// These wrappers differ only in the engine curve they name. They share the signature of Function,
// which lets their addresses stand in the table of GetEasingFunction.
float CalculationEasing::EaseInQuad(float s, float e, float v) { return Scaled(EaseType::InQuad, s, e, v); }
float CalculationEasing::EaseOutQuad(float s, float e, float v) { return Scaled(EaseType::OutQuad, s, e, v); }
float CalculationEasing::EaseInOutQuad(float s, float e, float v) { return Scaled(EaseType::InOutQuad, s, e, v); }
float CalculationEasing::EaseInCubic(float s, float e, float v) { return Scaled(EaseType::InCubic, s, e, v); }
float CalculationEasing::EaseOutCubic(float s, float e, float v) { return Scaled(EaseType::OutCubic, s, e, v); }
float CalculationEasing::EaseInOutCubic(float s, float e, float v) { return Scaled(EaseType::InOutCubic, s, e, v); }
float CalculationEasing::EaseInQuart(float s, float e, float v) { return Scaled(EaseType::InQuart, s, e, v); }
float CalculationEasing::EaseOutQuart(float s, float e, float v) { return Scaled(EaseType::OutQuart, s, e, v); }
float CalculationEasing::EaseInOutQuart(float s, float e, float v) { return Scaled(EaseType::InOutQuart, s, e, v); }
float CalculationEasing::EaseInQuint(float s, float e, float v) { return Scaled(EaseType::InQuint, s, e, v); }
float CalculationEasing::EaseOutQuint(float s, float e, float v) { return Scaled(EaseType::OutQuint, s, e, v); }
float CalculationEasing::EaseInOutQuint(float s, float e, float v) { return Scaled(EaseType::InOutQuint, s, e, v); }
float CalculationEasing::EaseInSine(float s, float e, float v) { return Scaled(EaseType::InSine, s, e, v); }
float CalculationEasing::EaseOutSine(float s, float e, float v) { return Scaled(EaseType::OutSine, s, e, v); }
float CalculationEasing::EaseInOutSine(float s, float e, float v) { return Scaled(EaseType::InOutSine, s, e, v); }
float CalculationEasing::EaseInCirc(float s, float e, float v) { return Scaled(EaseType::InCirc, s, e, v); }
float CalculationEasing::EaseOutCirc(float s, float e, float v) { return Scaled(EaseType::OutCirc, s, e, v); }
float CalculationEasing::EaseInOutCirc(float s, float e, float v) { return Scaled(EaseType::InOutCirc, s, e, v); }
float CalculationEasing::EaseInBounce(float s, float e, float v) { return Scaled(EaseType::InBounce, s, e, v); }
float CalculationEasing::EaseOutBounce(float s, float e, float v) { return Scaled(EaseType::OutBounce, s, e, v); }
float CalculationEasing::EaseInOutBounce(float s, float e, float v) { return Scaled(EaseType::InOutBounce, s, e, v); }
float CalculationEasing::EaseInBack(float s, float e, float v) { return Scaled(EaseType::InBack, s, e, v); }
float CalculationEasing::EaseOutBack(float s, float e, float v) { return Scaled(EaseType::OutBack, s, e, v); }
float CalculationEasing::EaseInOutBack(float s, float e, float v) { return Scaled(EaseType::InOutBack, s, e, v); }
// The engine's elastic curves use the same amplitude (1, that is end - start here), period 0.3
// and exact-end rules.
float CalculationEasing::EaseInElastic(float s, float e, float v) { return Scaled(EaseType::InElastic, s, e, v); }
float CalculationEasing::EaseOutElastic(float s, float e, float v) { return Scaled(EaseType::OutElastic, s, e, v); }
float CalculationEasing::EaseInOutElastic(float s, float e, float v) { return Scaled(EaseType::InOutElastic, s, e, v); }

// The engine's exponential curves pin their ends; these keep the raw formula.
float CalculationEasing::EaseInExpo(float s, float e, float v) {
  // From 0 to 1024 this gives 1 at v = 0 and 1024 at v = 1: the curve misses its start by a 1024th
  // of the range and meets its end.
  return (e - s) * std::pow(2.0f, 10.0f * (v - 1.0f)) + s;
}

float CalculationEasing::EaseOutExpo(float s, float e, float v) {
  // The mirror case: exact at the start, short at the end. From 0 to 1024 it gives 0 at v = 0 and
  // 1023 at v = 1.
  return (e - s) * (1.0f - std::pow(2.0f, -10.0f * v)) + s;
}

float CalculationEasing::EaseInOutExpo(float s, float e, float v) {
  const float c = e - s;
  // Doubled so that t below 1 is the first half of the time and the rest the second; each branch
  // covers half the range.
  const float t = v * 2.0f;
  // At v = 0.5 both formulas give the midpoint, so the curve does not jump where the branches
  // meet.
  if (t < 1.0f) return c * 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f)) + s;
  // From 0 to 1024 the whole curve runs from 0.5 to 1023.5.
  return c * 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f))) + s;
}

float CalculationEasing::Linear(float s, float e, float v) { return engine::Lerp(s, e, v); }

float CalculationEasing::Spring(float s, float e, float v) {
  // Needed by the power below: above 1 its base would be negative, and a negative base with the
  // exponent 2.2 gives NaN.
  v = engine::Clamp01(v);
  // A sine that fades out as v nears 1, added to v and stretched by a factor that shrinks to 1.
  // The ends stay at 0 and 1, but the middle overshoots: v = 0.5 already gives about 1.05.
  v = (std::sin(v * kPi * (0.2f + 2.5f * v * v * v)) * std::pow(1.0f - v, 2.2f) + v) * (1.0f + 1.2f * (1.0f - v));
  return s + (e - s) * v;
}

CalculationEasing::Function CalculationEasing::GetEasingFunction(Ease easingFunction) {
  // Indexed by the numeric value of Ease, so the order must match the enumeration exactly; a new
  // enumerator needs its function at the same position and a larger array size.
  static constexpr std::array<Function, 32> kCurves = {
      EaseInQuad,    EaseOutQuad,    EaseInOutQuad,  EaseInCubic,      EaseOutCubic,    EaseInOutCubic, EaseInQuart,
      EaseOutQuart,  EaseInOutQuart, EaseInQuint,    EaseOutQuint,     EaseInOutQuint,  EaseInSine,     EaseOutSine,
      EaseInOutSine, EaseInExpo,     EaseOutExpo,    EaseInOutExpo,    EaseInCirc,      EaseOutCirc,    EaseInOutCirc,
      Linear,        Spring,         EaseInBounce,   EaseOutBounce,    EaseInOutBounce, EaseInBack,     EaseOutBack,
      EaseInOutBack, EaseInElastic,  EaseOutElastic, EaseInOutElastic,
  };
  const int i = static_cast<int>(easingFunction);
  // Values cast from an integer, such as -1 or 32, end here, so a caller has to test the pointer
  // before calling it.
  if (i < 0 || i >= static_cast<int>(kCurves.size())) return nullptr;
  return kCurves.at(static_cast<std::size_t>(i));
}

}  // namespace game
