/*
 * Counts the 0.02 s fixed steps produced by frames of different lengths, with a fresh Time per
 * case.
 */
#include "engine/time/time.hpp"

#include <gtest/gtest.h>

using engine::Time;

TEST(Time, FixedStepsPerFrameFollowTheAccumulator) {
  struct Case {
    double dt;
    int frames;
    int expectedSteps;
  } cases[] = {
      {0.02, 10, 10}, {1.0 / 120, 12, 5}, {1.0 / 60, 6, 5}, {0.05, 2, 5}, {1.0, 1, 16},  // 1 s clamps to 1/3 s
  };
  // Remainders carry over: 12 frames of 1/120 s make 0.1 s, hence 5 steps.
  for (const auto& c : cases) {
    Time t;
    int steps = 0;
    for (int f = 0; f < c.frames; ++f) {
      t.BeginFrame(c.dt);
      while (t.NextFixedStep()) {
        EXPECT_FLOAT_EQ(t.deltaTime(), 0.02f);
        ++steps;
      }
      t.EndFixedSteps();
    }
    EXPECT_EQ(steps, c.expectedSteps) << "dt " << c.dt;
  }
}
