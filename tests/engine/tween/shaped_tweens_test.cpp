/*
 * Tests the tweens that do more than blend straight from start to end: punch, jump and rotation.
 * The helpers PunchPath, JumpPosition and FastEulerChange are checked as plain functions against
 * worked numbers, and the tweens themselves run through the manager on the fixture's scene, where
 * Frames moves time on by set amounts. Values read midway depend on the ease in force, so the
 * rotation test sets Linear to get simple fractions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/tween/jump_tween.hpp"
#include "engine/tween/punch_tween.hpp"
#include "engine/tween/rotation_tween.hpp"
#include "tests/engine/tween/tween_fixture.hpp"

using namespace engine;

namespace {

using ShapedTweenTest = tweentest::TweenTest;

TEST(PunchPath, OffsetsShrinkAndLegsLengthen) {
  struct Case {
    int vibrato;
    float elasticity;
    std::vector<float> offsets;  // multiples of the punch
    std::vector<float> seconds;
  };
  // The legs of a row add up to the 0.5 s duration, each longer than the last: five legs share it
  // as 1+2+3+4+5 = 15 parts of 1/30 s, two legs as 1+2 = 3 parts of 1/6 s. Elasticity scales the
  // backward swings only, so 0 turns -0.8 and -0.4 into 0.
  const Case cases[] = {
      {10, 1, {1, -0.8f, 0.6f, -0.4f, 0}, {1 / 30.f, 2 / 30.f, 3 / 30.f, 4 / 30.f, 5 / 30.f}},
      {1, 1, {1, 0}, {1 / 6.f, 1 / 3.f}},
      {10, 0, {1, 0, 0.6f, 0, 0}, {1 / 30.f, 2 / 30.f, 3 / 30.f, 4 / 30.f, 5 / 30.f}},
      {10, 3, {1, -0.8f, 0.6f, -0.4f, 0}, {1 / 30.f, 2 / 30.f, 3 / 30.f, 4 / 30.f, 5 / 30.f}},  // clamped to 1
  };
  const Vec3 p(0.4f, 0.4f, 0.4f);
  for (const Case& c : cases) {
    const auto path = PunchPath(p, 0.5f, c.vibrato, c.elasticity);
    ASSERT_EQ(path.size(), c.offsets.size()) << c.vibrato;
    for (std::size_t i = 0; i < path.size(); ++i) {
      EXPECT_NEAR(path[i].to.x, p.x * c.offsets[i], 1e-5f) << c.vibrato << " leg " << i;
      EXPECT_NEAR(path[i].seconds, c.seconds[i], 1e-6f) << c.vibrato << " leg " << i;
      // Each leg must start exactly where the one before ended, or the value would jump between
      // legs.
      EXPECT_EQ(path[i].from, i == 0 ? Vec3(0) : path[i - 1].to);
    }
  }
}

TEST_F(ShapedTweenTest, PunchScaleIgnoresTheEaseAndEndsOnTheStart) {
  Transform& t = Make();
  t.SetLocalScale(Vec3(2));
  bool done = false;
  // Linear is set to show that it has no effect: it would give 2.2 after half the first leg, not
  // 2.3.
  tweens.PunchScale(t, Vec3(0.4f), 0.5f, 1, 0).SetEase(EaseType::Linear).OnComplete([&] { done = true; });
  Frames(1, 1 / 12.f);  // half the first leg, out-quad: 0.75 of the way
  EXPECT_NEAR(t.localScale().x, 2 + 0.4f * 0.75f, 1e-4f);
  Frames(1, 1 / 12.f);
  EXPECT_NEAR(t.localScale().x, 2.4f, 1e-4f);
  // The second leg lasts 1/3 s, which is four frames of 1/12 s.
  Frames(4, 1 / 12.f);
  EXPECT_TRUE(done);
  EXPECT_EQ(t.localScale(), Vec3(2));
  // No tween at all for a duration of 0 or less: no callback, ever.
  EXPECT_FALSE(tweens.PunchScale(t, Vec3(1), 0).OnComplete([&] { done = false; }).IsActive());
  Frames(2);
  // The second callback would have set done to false, so true proves that it never ran.
  EXPECT_TRUE(done);
}

TEST_F(ShapedTweenTest, JumpPeaksAtAThirdOfTheWayAndLandsOnTheEnd) {
  const Vec3 start(0, 0, 0), end(4, 0, 8);
  const float apex = 1 - std::sqrt(0.5f);  // out-quad(u) = 0.5
  // JumpPosition takes progress that is already eased. A single hop peaks at progress 0.5, which
  // out-quad reaches after only 29% of the time.
  EXPECT_NEAR(JumpPosition(start, end, 10, 1, EaseValue(EaseType::OutQuad, apex)).y, 10.0f, 1e-3f);
  EXPECT_NEAR(apex, 0.293f, 1e-3f);
  EXPECT_NEAR(JumpPosition(start, end, 10, 2, 0.5f).y, 0.0f, 1e-5f);  // between two hops
  EXPECT_NEAR(JumpPosition(start, end, 10, 2, 0.25f).y, 10.0f, 1e-5f);
  EXPECT_EQ(JumpPosition(start, end, 10, 1, 1.0f), end);

  Transform& cam = Make("camera");
  cam.SetPosition({1, 2, 3});
  bool landed = false;
  tweens.Jump(cam, {5, 2, 3}, 10, 1, 1.5f).OnComplete([&] { landed = true; });
  float highest = 0;
  // 75 frames of 0.02 s span the whole 1.5 s. The peak is the base height 2 plus 10, with a
  // tolerance because no frame need fall exactly on it.
  for (int i = 0; i < 75; ++i) {
    Frames(1, 0.02f);
    highest = std::fmax(highest, cam.position().y);
  }
  EXPECT_TRUE(landed);
  EXPECT_NEAR(highest, 12.0f, 0.05f);
  EXPECT_EQ(cam.position(), Vec3(5, 2, 3));
}

TEST(FastEulerChange, EachAxisTakesTheShortWay) {
  struct Case {
    Vec3 start, target, change;
  };
  // Worked through for 350 to 10: the difference of -340 is beyond 180, so the turn becomes +20.
  // From 350 to -10 the difference is a full -360, which leaves nothing to turn.
  const Case cases[] = {
      {{0, 0, 0}, {-180, 0, 0}, {-180, 0, 0}},  // exactly 180 is kept, sign included
      {{0, 0, 0}, {180, 0, 0}, {180, 0, 0}},
      {{0, 0, 0}, {0, 270, 0}, {0, -90, 0}},  // beyond 180 goes the other way
      {{0, 350, 0}, {0, 10, 0}, {0, 20, 0}},
      {{0, 0, 0}, {0, -540, 0}, {0, -180, 0}},  // mod 360 keeps the sign
      {{350, 0, 0}, {-10, 0, 0}, {0, 0, 0}},
      {{0, 30, 0}, {-10, 120, 0}, {-10, 90, 0}},  // two axes, each on its own
      // A flipped cell read back as (0, 180, 180) turning to (0, 0, 0): the equivalent
      // (180, 180, 180) is a one-axis turn, so it turns about x only.
      {{0, 180, 180}, {0, 0, 0}, {180, 0, 0}},
  };
  for (const Case& c : cases) {
    const Vec3 got = FastEulerChange(c.start, c.target);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(got[i], c.change[i], 1e-3f) << c.target.x << "," << c.target.y << " axis " << i;
  }
}

TEST_F(ShapedTweenTest, RotateTurnsThroughTheShortWay) {
  Transform& t = Make();
  t.SetEulerAngles({0, 350, 0});
  tweens.Rotate(t, {0, 10, 0}, 1).SetEase(EaseType::Linear);
  // Half of the 20 degree turn: 350 + 10 = 360, which is read back as 0.
  Frames(5);
  EXPECT_NEAR(t.eulerAngles().y, 0.0f, 1e-3f);  // through 360, not back through 180
  Frames(5);
  EXPECT_NEAR(t.eulerAngles().y, 10.0f, 1e-3f);

  Transform& cell = Make("cell");
  tweens.LocalRotate(cell, {0, 0, 180}, 0.3f);
  Frames(3);
  EXPECT_NEAR(cell.localEulerAngles().z, 180.0f, 1e-3f);
}

}  // namespace
