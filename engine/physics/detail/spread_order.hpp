// SpreadOrder: an order of points in which every prefix is spread over the whole set.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace engine::physics::detail {

/// Indices of `points` (each exactly once): the median along the widest axis first, then the
/// medians of the two halves, then of the four quarters, and so on, level by level. Bullet's tree
/// places each insert beside the nearest leaf it finds from the top down: inserted in this order,
/// a board of cells builds a balanced tree in one pass, where its own grid order builds a deep
/// one that every later insert has to walk.
std::vector<std::size_t> SpreadOrder(std::span<const Vec3> points);

}  // namespace engine::physics::detail
