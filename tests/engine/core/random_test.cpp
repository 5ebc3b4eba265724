/*
 * Checks that equal seeds repeat a sequence and that ranges keep their bounds.
 */
#include "engine/core/random.hpp"

#include <gtest/gtest.h>

using engine::Random;

TEST(Random, SeedRepeatsAndRangesHoldTheirBounds) {
  Random a(42), b(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextU32(), b.NextU32());
  Random r(7);
  bool sawMin = false, sawMaxMinusOne = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    sawMin |= v == 3;
    sawMaxMinusOne |= v == 6;
    const int s = r.Range(7, 3);  // swapped: (3, 7]
    ASSERT_GT(s, 3);
    ASSERT_LE(s, 7);
    const float f = r.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  // With four possible values, 2000 draws all but surely meet both ends, 3 and 6.
  EXPECT_TRUE(sawMin && sawMaxMinusOne);
  // Equal bounds give that value back.
  EXPECT_EQ(r.Range(5, 5), 5);
}
