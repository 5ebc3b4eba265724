/*
 * Compares 32 easing curves with formulas written out a second time here, then pins their exact
 * values at and beyond the ends. Every curve takes a start, an end and a progress value, and is
 * reached through an enum member that GetEasingFunction turns into a function pointer. The first
 * test walks all members by number, so the expected table must keep the order of the enum. The
 * second calls chosen curves directly, where clamping or an exact end value matters.
 */
#include "game/leaderboard/calculation_easing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using game::CalculationEasing;
using Ease = CalculationEasing::Ease;

namespace {

constexpr double kPi = 3.14159265358979;

// The textbook curves with c = 1 and start 0, written out independently of the implementation.
double OutBounce(double v) {
  // Four parabolas that meet at the joints. As 2.75 squared is 7.5625, the first reaches exactly 1
  // at v = 1/2.75, and the second starts there with 0.25 + 0.75 = 1.
  if (v < 1 / 2.75) return 7.5625 * v * v;
  if (v < 2 / 2.75) return 7.5625 * (v - 1.5 / 2.75) * (v - 1.5 / 2.75) + 0.75;
  if (v < 2.5 / 2.75) return 7.5625 * (v - 2.25 / 2.75) * (v - 2.25 / 2.75) + 0.9375;
  return 7.5625 * (v - 2.625 / 2.75) * (v - 2.625 / 2.75) + 0.984375;
}
// The outward bounce turned by half a revolution: time and value both run backwards.
double InBounce(double v) { return 1 - OutBounce(1 - v); }
// A sine of period 0.3 shifted by a quarter period, so it is -1 at t = 0. That is what brings the
// outward elastic curve to -1 + 1 = 0 at its start.
double Wave(double t) { return std::sin((t - 0.075) * 2 * kPi / 0.3); }
// Squeezes the inward curve into the first half and mirrors it through the middle for the second.
// With t * t at v = 0.75, in(0.5) = 0.25 gives 1 - 0.125 = 0.875.
double InOut(double v, const std::function<double(double)>& in) {
  return v < 0.5 ? in(2 * v) / 2 : 1 - in(2 - 2 * v) / 2;
}

TEST(CalculationEasing, EveryMemberSelectsItsCurve) {
  const double s = 1.70158, s2 = s * 1.525;
  // The position in this table is the enum value, so an entry added or moved must match the enum.
  const std::function<double(double)> expected[32] = {
      [](double v) { return v * v; },
      [](double v) { return -v * (v - 2); },
      [](double v) { return InOut(v, [](double t) { return t * t; }); },
      [](double v) { return v * v * v; },
      [](double v) { return std::pow(v - 1, 3) + 1; },
      [](double v) { return InOut(v, [](double t) { return t * t * t; }); },
      [](double v) { return std::pow(v, 4); },
      [](double v) { return 1 - std::pow(v - 1, 4); },
      [](double v) { return InOut(v, [](double t) { return std::pow(t, 4); }); },
      [](double v) { return std::pow(v, 5); },
      [](double v) { return std::pow(v - 1, 5) + 1; },
      [](double v) { return InOut(v, [](double t) { return std::pow(t, 5); }); },
      [](double v) { return 1 - std::cos(v * kPi / 2); },
      [](double v) { return std::sin(v * kPi / 2); },
      [](double v) { return -(std::cos(kPi * v) - 1) / 2; },
      [](double v) { return std::pow(2, 10 * (v - 1)); },
      [](double v) { return 1 - std::pow(2, -10 * v); },
      [](double v) { return v < 0.5 ? std::pow(2, 10 * (2 * v - 1)) / 2 : (2 - std::pow(2, -10 * (2 * v - 1))) / 2; },
      [](double v) { return 1 - std::sqrt(1 - v * v); },
      [](double v) { return std::sqrt(1 - (v - 1) * (v - 1)); },
      [](double v) { return InOut(v, [](double t) { return 1 - std::sqrt(1 - t * t); }); },
      [](double v) { return std::clamp(v, 0.0, 1.0); },
      [](double v) {
        // The clamp comes first, because a v above 1 would give pow a negative base with a
        // fractional exponent, which is NaN.
        v = std::clamp(v, 0.0, 1.0);
        return (std::sin(v * kPi * (0.2 + 2.5 * v * v * v)) * std::pow(1 - v, 2.2) + v) * (1 + 1.2 * (1 - v));
      },
      InBounce,
      OutBounce,
      [](double v) { return v < 0.5 ? InBounce(2 * v) / 2 : OutBounce(2 * v - 1) / 2 + 0.5; },
      [s](double v) { return v * v * ((s + 1) * v - s); },
      [s](double v) { return (v - 1) * (v - 1) * ((s + 1) * (v - 1) + s) + 1; },
      [s2](double v) { return InOut(v, [s2](double t) { return t * t * ((s2 + 1) * t - s2); }); },
      [](double v) { return -std::pow(2, 10 * (v - 1)) * Wave(v - 1); },
      [](double v) { return std::pow(2, -10 * v) * Wave(v) + 1; },
      [](double v) {
        const double t = 2 * v - 1;
        return t < 0 ? -0.5 * std::pow(2, 10 * t) * Wave(t) : std::pow(2, -10 * t) * Wave(t) * 0.5 + 1;
      },
  };
  for (int i = 0; i < 32; ++i) {
    const CalculationEasing::Function f = CalculationEasing::GetEasingFunction(static_cast<Ease>(i));
    ASSERT_NE(f, nullptr) << i;
    for (double v : {0.1, 0.3, 0.55, 0.8, 0.95}) {
      // The second argument is the end value, not the change: from 2 to 6 the span is 4, so the
      // linear curve at 0.3 gives 2 + 4 * 0.3 = 3.2.
      const double want = 2 + 4 * expected[i](v);
      EXPECT_NEAR(f(2, 6, static_cast<float>(v)), want, 2e-4) << "member " << i << " at " << v;
    }
  }
  // Values just past either end of the enum give null, so a caller has to check before calling the
  // result.
  EXPECT_EQ(CalculationEasing::GetEasingFunction(static_cast<Ease>(32)), nullptr);
  EXPECT_EQ(CalculationEasing::GetEasingFunction(static_cast<Ease>(-1)), nullptr);
}

TEST(CalculationEasing, EndsAndRangesAsTheClimbRelies) {
  EXPECT_EQ(CalculationEasing::Linear(0, 10, 1.5f), 10.0f);
  EXPECT_EQ(CalculationEasing::Linear(0, 10, -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(CalculationEasing::EaseOutQuad(0, 10, 1.5f), 7.5f);  // no clamping
  EXPECT_EQ(CalculationEasing::EaseInElastic(0, 1, 0), 0.0f);
  // The bare formula misses the end slightly, at about 7.002, so exact equality here needs the end
  // handled separately.
  EXPECT_EQ(CalculationEasing::EaseOutElastic(3, 7, 1), 7.0f);
  EXPECT_EQ(CalculationEasing::EaseInOutElastic(3, 7, 1), 7.0f);
  // This is 2 to the power of -10, the formula's own value at zero.
  EXPECT_EQ(CalculationEasing::EaseInExpo(0, 1, 0), 0.0009765625f);  // no special case at the ends
  EXPECT_EQ(CalculationEasing::Spring(0, 1, 1), 1.0f);
  EXPECT_EQ(CalculationEasing::Spring(0, 1, 2), 1.0f);
  // These are 1 - (1 - v) squared at fifths: v = 0.2 gives 1 - 0.64 = 0.36.
  const float climb[] = {0, 0.36f, 0.64f, 0.84f, 0.96f};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(CalculationEasing::EaseOutQuad(0, 1, i / 5.0f), climb[i], 1e-6f) << i;
}

}  // namespace
