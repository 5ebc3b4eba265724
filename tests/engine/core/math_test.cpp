/*
 * Pins the conventions of the math helpers to worked values: axis order and handedness of Euler
 * angles in degrees, the angles read back from a quaternion, and the rounding, stepping and hex
 * colour rules. The tests share no state.
 */
#include "engine/core/math.hpp"

#include <gtest/gtest.h>

using namespace engine;

TEST(Math, EulerMatchesConventionCheck) {
  // The sign of z fixes the order: the X turn is applied first, then Y. The other order would give
  // z = +0.5.
  const Quat q = Euler(90, 90, 0);
  EXPECT_NEAR(q.x, 0.5f, 1e-6);
  EXPECT_NEAR(q.y, 0.5f, 1e-6);
  EXPECT_NEAR(q.z, -0.5f, 1e-6);
  EXPECT_NEAR(q.w, 0.5f, 1e-6);
}

TEST(Math, RotationsAreLeftHanded) {
  struct Case {
    Vec3 euler, in, out;
  } cases[] = {
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // +90 about X turns forward into down
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // +90 about Y turns forward into right
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // +90 about Z turns right into up
  };
  for (const auto& c : cases) {
    const Vec3 r = Euler(c.euler) * c.in;
    EXPECT_NEAR(r.x, c.out.x, 1e-5);
    EXPECT_NEAR(r.y, c.out.y, 1e-5);
    EXPECT_NEAR(r.z, c.out.z, 1e-5);
  }
}

TEST(Math, EulerReadBackTable) {
  struct Case {
    Vec3 set, back;
  } cases[] = {
      {{0, 180, 0}, {0, 180, 0}},    {{0, -180, 0}, {0, 180, 0}}, {{180, 0, 0}, {0, 180, 180}},
      {{100, 0, 0}, {80, 180, 180}}, {{-10, 0, 0}, {350, 0, 0}},  {{0, 360, 0}, {0, 0, 0}},
      {{30, 40, 50}, {30, 40, 50}},
  };
  for (const auto& c : cases) {
    // Several angle sets name one rotation, so the read-back settles on one of them: 100 about X
    // returns as 80 with the other two at 180, and -10 returns as 350.
    const Vec3 e = ToEuler(Euler(c.set));
    EXPECT_NEAR(e.x, c.back.x, 2e-3) << c.set.x << "," << c.set.y << "," << c.set.z;
    EXPECT_NEAR(e.y, c.back.y, 2e-3) << c.set.x << "," << c.set.y << "," << c.set.z;
    EXPECT_NEAR(e.z, c.back.z, 2e-3) << c.set.x << "," << c.set.y << "," << c.set.z;
  }
}

TEST(Math, RoundingAndMoveTowards) {
  // Ties go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(RoundToInt(-2.5f), -2);
  EXPECT_FLOAT_EQ(MoveTowards(0.0f, 0.0f, 1.0f), 0.0f);
  EXPECT_FLOAT_EQ(MoveTowards(0.0f, 5.0f, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(MoveTowards(0.0f, -5.0f, 1.0f), -1.0f);
  EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Approximately(1.0f, 1.001f));
}

TEST(Math, ColourFromHexAndEquality) {
  EXPECT_EQ(ColorFromHex("#FF8000"), (Color{1, 128 / 255.0f, 0, 1}));
  EXPECT_THROW(ColorFromHex("FF8000"), std::invalid_argument);
  EXPECT_THROW(ColorFromHex("#GG0000"), std::invalid_argument);
}
