// SpreadOrder: a permutation whose prefixes cover the whole set, so a tree built from it stays shallow.
#include "engine/physics/detail/spread_order.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using engine::Vec3;
using engine::physics::detail::SpreadOrder;

std::vector<Vec3> Grid(int columns, int rows) {
  std::vector<Vec3> points;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x) points.push_back({static_cast<float>(x), 0, static_cast<float>(y)});
  return points;
}

bool IsPermutation(std::vector<std::size_t> order, std::size_t n) {
  std::sort(order.begin(), order.end());
  for (std::size_t i = 0; i < order.size(); ++i)
    if (order[i] != i) return false;
  return order.size() == n;
}

TEST(SpreadOrder, EveryPointOnceWhateverTheInput) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<std::vector<Vec3>> inputs = {
      {},
      {{1, 2, 3}},
      std::vector<Vec3>(9, Vec3(4, 4, 4)),  // all at one point
      {{nan, 0, 0}, {inf, 1, 0}, {0, -inf, 2}, {3, 3, nan}, {1, 1, 1}},
      Grid(20, 30),
  };
  for (const auto& points : inputs) EXPECT_TRUE(IsPermutation(SpreadOrder(points), points.size())) << points.size();
}

TEST(SpreadOrder, MediansComeLevelByLevel) {
  std::vector<Vec3> line;
  for (int i = 0; i < 15; ++i) line.push_back({0, 0, static_cast<float>(i)});
  const auto order = SpreadOrder(line);
  ASSERT_EQ(order.size(), 15u);
  EXPECT_EQ(std::vector<std::size_t>(order.begin(), order.begin() + 7),
            (std::vector<std::size_t>{7, 3, 11, 1, 5, 9, 13}));
}

// Why the order exists: Bullet's tree grown from a board in this order is about as shallow as a
// balanced one, where the board's own row order grows it deep.
TEST(SpreadOrder, GrowsAShallowBroadphaseTreeFromABoard) {
  const auto points = Grid(20, 30);
  const auto depthFrom = [&](const std::vector<std::size_t>& order) {
    btDbvt tree;
    for (const std::size_t i : order) {
      const btVector3 c(points[i].x, points[i].y, points[i].z);
      tree.insert(btDbvtVolume::FromCE(c, btVector3(0.45f, 0.1f, 0.45f)), nullptr);
    }
    return btDbvt::maxdepth(tree.m_root);
  };
  std::vector<std::size_t> rows(points.size());
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = i;

  const int balanced = static_cast<int>(std::ceil(std::log2(static_cast<double>(points.size())))) + 1;
  const int spread = depthFrom(SpreadOrder(points));
  EXPECT_LE(spread, 2 * balanced);
  EXPECT_LT(spread * 2, depthFrom(rows));
}

}  // namespace
