#include "game/board/rules/connector_angle.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

TEST(ConnectorAngle, EachNeighbourDirectionHasItsAngle) {
  // A hexagon board's rows lie sqrt(3)/2 apart, nowhere near whole units: -8.13 and -8.99 are two
  // rows although both have -8 for their whole part.
  const float row = std::sqrt(3.0f) / 2;
  const float z = -8.13f;
  struct Case {
    const char* what;
    float toX, toZ, angle;
  } cases[] = {
      {"right in the same row", 1, z, 60},
      {"left in the same row", -1, z, 240},
      {"ahead right", 0.5f, z + row, 0},
      {"ahead left", -0.5f, z + row, 300},
      {"behind right, the same whole part of z", 0.5f, z - row, 120},
      {"behind left", -0.5f, z - row, 180},
      {"the same row within float noise", 1, z + 1e-4f, 60},
  };
  for (const auto& c : cases) EXPECT_EQ(ConnectorAngle(0, z, c.toX, c.toZ), c.angle) << c.what;
}

TEST(ConnectorAngle, ThereAndBackPointOppositeWays) {
  const float row = std::sqrt(3.0f) / 2;
  const float to[][2] = {{1, 0}, {0.5f, row}, {-0.5f, row}, {-1, 0}, {-0.5f, -row}, {0.5f, -row}};
  for (const auto& t : to) {
    const float there = ConnectorAngle(0, 0.3f, t[0], 0.3f + t[1]);
    const float back = ConnectorAngle(t[0], 0.3f + t[1], 0, 0.3f);
    EXPECT_EQ(std::fmod(there + 180, 360), back) << t[0] << ", " << t[1];
  }
}

}  // namespace
}  // namespace game
