/*
 * Turns a time fraction into an eased progress value, one formula per EaseType, with no state kept
 * between calls. EaseValue is the single entry; it works the short polynomial, sine and root
 * curves out in place and hands the bounce, elastic and higher in-out power curves to the helpers
 * above it. In curves start slowly, Out curves are the same shape turned end for end, and InOut
 * curves squeeze one of each into half the time and half the height.
 */
#include "engine/tween/ease.hpp"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;

// Four parabolas of one steepness, each shifted in time and raised so that neighbours meet at 1.
// As k is 2.75 squared, the first reaches 7.5625 / 7.5625 = 1 at u = 1/2.75. The second is centred
// on 1.5/2.75 and bottoms out at 0.75; its edges lie 0.5/2.75 away, which adds 0.25 and gives 1
// again. Changing one constant alone would open a jump between pieces.
float OutBounce(float u) {
  constexpr float k = 7.5625f;
  if (u < 1.0f / 2.75f) return k * u * u;
  if (u < 2.0f / 2.75f) {
    u -= 1.5f / 2.75f;
    return k * u * u + 0.75f;
  }
  if (u < 2.5f / 2.75f) {
    u -= 2.25f / 2.75f;
    return k * u * u + 0.9375f;
  }
  u -= 2.625f / 2.75f;
  return k * u * u + 0.984375f;
}

float InBounce(float u) { return 1.0f - OutBounce(1.0f - u); }

// Elastic with amplitude 1 and phase a quarter period.
float ElasticWave(float t) {
  constexpr float s = kElasticPeriod / 4.0f;
  // At t = 0 the sine is -1, which is what makes OutElastic start at 1 - 1 = 0 and InElastic end
  // at 1.
  return std::sin((t - s) * (2.0f * kPi) / kElasticPeriod);
}

float InElastic(float u) {
  // The formula only comes close at this end: at u = 0 it gives about -0.0005, so the exact value
  // is returned instead.
  if (u == 0.0f) return 0.0f;
  if (u == 1.0f) return 1.0f;
  const float t = u - 1.0f;
  return -(std::pow(2.0f, 10.0f * t) * ElasticWave(t));
}

float OutElastic(float u) {
  if (u == 0.0f) return 0.0f;
  // Here the far end is the inexact one: the decayed wave still adds about 0.0005 at u = 1.
  if (u == 1.0f) return 1.0f;
  return std::pow(2.0f, -10.0f * u) * ElasticWave(u) + 1.0f;
}

float InOutElastic(float u) {
  if (u == 0.0f) return 0.0f;
  float t = u * 2.0f;
  if (t == 2.0f) return 1.0f;
  t -= 1.0f;
  // Both halves give 0.5 at t = 0, so the curve has no step in the middle.
  if (t < 0.0f) return -0.5f * (std::pow(2.0f, 10.0f * t) * ElasticWave(t));
  return std::pow(2.0f, -10.0f * t) * ElasticWave(t) * 0.5f + 1.0f;
}

float Power(float t, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

float InOutPower(float u, int n) {
  const float t = u * 2.0f;
  if (t < 1.0f) return 0.5f * Power(t, n);
  // The second half is the first turned about the midpoint, for odd and even n alike. With n = 3
  // and u = 0.75, t is 1.5 and the result is 1 - 0.5 * 0.125 = 0.9375.
  return 1.0f - 0.5f * Power(2.0f - t, n);
}

}  // namespace

float EaseValue(EaseType ease, float u) {
  switch (ease) {
    case EaseType::Linear:
      return u;
    case EaseType::InQuad:
      return u * u;
    case EaseType::OutQuad:
      return -u * (u - 2.0f);
    case EaseType::InOutQuad: {
      float t = u * 2.0f;
      if (t < 1.0f) return 0.5f * t * t;
      t -= 1.0f;
      return -0.5f * (t * (t - 2.0f) - 1.0f);
    }
    case EaseType::InCubic:
      return u * u * u;
    case EaseType::OutCubic: {
      const float t = u - 1.0f;
      return t * t * t + 1.0f;
    }
    case EaseType::InOutCubic:
      return InOutPower(u, 3);
    case EaseType::InQuart:
      return u * u * u * u;
    case EaseType::OutQuart: {
      const float t = u - 1.0f;
      // An even power loses the sign of t, so it is subtracted from 1; the odd powers of the cubic
      // and quint curves keep it and are added.
      return -(t * t * t * t - 1.0f);
    }
    case EaseType::InOutQuart:
      return InOutPower(u, 4);
    case EaseType::InQuint:
      return u * u * u * u * u;
    case EaseType::OutQuint: {
      const float t = u - 1.0f;
      return t * t * t * t * t + 1.0f;
    }
    case EaseType::InOutQuint:
      return InOutPower(u, 5);
    case EaseType::InSine:
      return 1.0f - std::cos(u * kHalfPi);
    case EaseType::OutSine:
      return std::sin(u * kHalfPi);
    case EaseType::InOutSine:
      return -0.5f * (std::cos(kPi * u) - 1.0f);
    case EaseType::InExpo:
      // Without the test the curve would start at 2^-10, about 0.001, and not at 0.
      return u == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (u - 1.0f));
    case EaseType::OutExpo:
      return u == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * u);
    case EaseType::InOutExpo: {
      if (u == 0.0f) return 0.0f;
      if (u == 1.0f) return 1.0f;
      const float t = u * 2.0f;
      if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
      return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
    }
    case EaseType::InCirc:
      return -(std::sqrt(1.0f - u * u) - 1.0f);
    case EaseType::OutCirc: {
      const float t = u - 1.0f;
      return std::sqrt(1.0f - t * t);
    }
    case EaseType::InOutCirc: {
      float t = u * 2.0f;
      if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
      t -= 2.0f;
      return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
    }
    case EaseType::InBack: {
      constexpr float s = kEaseOvershoot;
      // Negative while u is below s / (s + 1), about 0.63: the value first backs away from the
      // start, by about 0.1 at most.
      return u * u * ((s + 1.0f) * u - s);
    }
    case EaseType::OutBack: {
      constexpr float s = kEaseOvershoot;
      const float t = u - 1.0f;
      return t * t * ((s + 1.0f) * t + s) + 1.0f;
    }
    case EaseType::InOutBack: {
      // Each half is scaled by 0.5, so the larger s keeps the dip near 0.1.
      constexpr float s = kEaseOvershoot * 1.525f;
      float t = u * 2.0f;
      if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
      t -= 2.0f;
      return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
    }
    case EaseType::InBounce:
      return InBounce(u);
    case EaseType::OutBounce:
      return OutBounce(u);
    case EaseType::InOutBounce:
      return u < 0.5f ? InBounce(u * 2.0f) * 0.5f : OutBounce(u * 2.0f - 1.0f) * 0.5f + 0.5f;
    case EaseType::InElastic:
      return InElastic(u);
    case EaseType::OutElastic:
      return OutElastic(u);
    case EaseType::InOutElastic:
      return InOutElastic(u);
  }
  return u;
}

}  // namespace engine
