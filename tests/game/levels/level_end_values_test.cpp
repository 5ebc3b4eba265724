// The daily countdown's text and the better-than needle's target.
#include <gtest/gtest.h>

#include <limits>

#include "game/levels/m_level.hpp"

namespace game {
namespace {

// Seconds are cut, not rounded, before the split: 299.98 gives 299, so 04:59. Minutes may pass 59,
// and 1e30 is held at 10^12 seconds, 16666666666 * 60 + 40.
TEST(LevelEndValues, DailyCountdownShowsMinutesAndSeconds) {
  struct Case {
    float remaining;
    const char* text;
  } cases[] = {
      {300, "05:00"},
      {299.98f, "04:59"},
      {61, "01:01"},
      {59.99f, "00:59"},
      {0.9f, "00:00"},
      {0, "00:00"},
      {-3, "00:00"},
      {6000, "100:00"},
      {std::numeric_limits<float>::quiet_NaN(), "00:00"},
      {1e30f, "16666666666:40"},
  };
  for (const auto& c : cases) EXPECT_EQ(M_Level::DailyCountdownText(c.remaining), c.text) << c.remaining;
}

// The rows up to 9 lose 9 degrees a level from 171, so 3 gives 171 - 27 = 144; 10 and 12 share
// 110.
TEST(LevelEndValues, BetterThanNeedleTarget) {
  struct Case {
    int levelNumber;
    float degrees;
  } cases[] = {{0, 171}, {3, 144}, {9, 90}, {10, 110}, {12, 110}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(M_Level::BetterThanTarget(c.levelNumber), c.degrees) << c.levelNumber;
}

}  // namespace
}  // namespace game
