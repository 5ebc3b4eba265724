/*
 * Checks easing formulas, keyframed curves and colour gradients as pure functions of one
 * parameter, with no scene or clock. Each test builds its inputs, evaluates them at chosen points
 * and compares the results with values worked out by hand. Curves and gradients hold their end
 * values outside the keys, whereas an ease such as OutQuad goes on following its formula.
 */
#include "engine/tween/ease.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/animation_curve.hpp"
#include "engine/tween/gradient.hpp"

using namespace engine;

namespace {

TEST(Ease, EveryCurveRunsFromZeroToOne) {
  // Walks the enum by number, so it relies on contiguous values from 0 with InOutElastic last; an
  // ease placed after that one would go untested.
  for (int i = 0; i <= static_cast<int>(EaseType::InOutElastic); ++i) {
    const auto e = static_cast<EaseType>(i);
    EXPECT_NEAR(EaseValue(e, 0.0f), 0.0f, 1e-6f) << i;
    EXPECT_NEAR(EaseValue(e, 1.0f), 1.0f, 1e-6f) << i;
  }
}

TEST(Ease, KnownValues) {
  struct Case {
    EaseType ease;
    float u, expected;
  };
  const Case cases[] = {
      {EaseType::Linear, 0.25f, 0.25f},
      {EaseType::OutQuad, 0.5f, 0.75f},
      {EaseType::OutQuad, 1.5f, 0.75f},  // not clamped
      {EaseType::InQuint, 0.5f, 1.0f / 32.0f},
      {EaseType::InOutCubic, 0.25f, 0.0625f},
      {EaseType::InOutCubic, 0.75f, 0.9375f},
      {EaseType::InOutBack, 0.5f, 0.5f},
      // (u-1)^2 ((s+1)(u-1)+s) + 1 at u = 0.5
      {EaseType::OutBack, 0.5f, 0.25f * (2.70158f * -0.5f + 1.70158f) + 1.0f},
      {EaseType::OutBounce, 1.0f / 2.75f, 1.0f},  // the first bounce lands exactly
      {EaseType::OutBounce, 0.5f, 7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f},
      {EaseType::InBounce, 0.5f, 1.0f - (7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f)},
      {EaseType::InExpo, 0.0f, 0.0f},  // exact, unlike the raw formula's 1/1024
      {EaseType::OutExpo, 1.0f, 1.0f},
      {EaseType::InSine, 1.0f / 3.0f, 1.0f - std::cos(3.14159265f / 6.0f)},
  };
  for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.u), c.expected, 1e-5f) << static_cast<int>(c.ease);
}

TEST(AnimationCurve, HermiteSegmentsStepsAndHeldEnds) {
  const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
  // Flat ends give the smooth step: at 0.25 that is 3 * 0.0625 - 2 * 0.015625 = 0.15625.
  const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
  // The infinite tangent turns the segment into a step: 1 is held right up to t = 1, where the
  // second key's 5 takes over.
  const AnimationCurve step({{0, 1, 0, INFINITY}, {1, 5, 0, 0}});
  struct Case {
    const AnimationCurve* curve;
    float t, expected;
  };
  const Case cases[] = {
      {&line, 0.5f, 1.0f},   {&line, -1.0f, 0.0f},       {&line, 3.0f, 4.0f},  // held outside the keys
      {&smooth, 0.5f, 0.5f}, {&smooth, 0.25f, 0.15625f},                       // 3s^2 - 2s^3
      {&step, 0.99f, 1.0f},  {&step, 1.0f, 5.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-5f) << c.t;
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(Gradient, BlendAndFixedModes) {
  const Color red = Color::Rgb(1, 0, 0), blue = Color::Rgb(0, 0, 1);
  const Gradient blend({{red, 0.0f}, {blue, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
  const Gradient fixed({{blue, 0.5f}, {red, 0.25f}}, {{1.0f, 0.0f}}, GradientMode::Fixed);  // keys sorted

  // A quarter of the way from red to blue, while alpha falls from 1 to 0 on its own keys and so
  // stands at 0.75.
  const Color mid = blend.Evaluate(0.25f);
  EXPECT_NEAR(mid.r, 0.75f, 1e-4f);
  EXPECT_NEAR(mid.b, 0.25f, 1e-4f);
  EXPECT_NEAR(mid.a, 0.75f, 1e-4f);                      // alpha keys evaluated on their own
  EXPECT_EQ(blend.Evaluate(7.0f), (Color{0, 0, 1, 0}));  // t clamped
  EXPECT_EQ(fixed.Evaluate(0.1f), red);                  // before the first key
  EXPECT_EQ(fixed.Evaluate(0.3f), blue);                 // the first key later than t
  EXPECT_EQ(fixed.Evaluate(0.9f), blue);                 // after the last key
  EXPECT_EQ(Gradient().Evaluate(0.5f), Color::White());
  // Nine colour keys are refused by the constructor, not cut down; the alpha key is valid, so the
  // colour count alone causes the throw.
  EXPECT_THROW(Gradient(std::vector<GradientColorKey>(9), {{1.0f, 0.0f}}), std::invalid_argument);
}

}  // namespace
