// SpreadOrder: breadth-first over a median split, so each level of the split is emitted whole.
#include "engine/physics/detail/spread_order.hpp"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace engine::physics::detail {

std::vector<std::size_t> SpreadOrder(std::span<const Vec3> given) {
  // A non-finite coordinate counts as 0: the comparison below must stay a strict weak order.
  std::vector<Vec3> points(given.begin(), given.end());
  for (Vec3& p : points)
    for (int k = 0; k < 3; ++k)
      if (!std::isfinite(p[k])) p[k] = 0;
  std::vector<std::size_t> items(points.size());
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = i;
  std::vector<std::size_t> out;
  out.reserve(items.size());

  struct Range {
    std::size_t begin, end;
  };
  std::vector<Range> level{{0, items.size()}}, next;
  while (!level.empty()) {
    next.clear();
    for (const Range r : level) {
      if (r.begin == r.end) continue;
      Vec3 lo = points[items[r.begin]], hi = lo;
      for (std::size_t i = r.begin + 1; i < r.end; ++i) {
        lo = glm::min(lo, points[items[i]]);
        hi = glm::max(hi, points[items[i]]);
      }
      const Vec3 extent = hi - lo;
      const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
      const std::size_t mid = r.begin + (r.end - r.begin) / 2;
      // Ties broken by index, so the order depends on the points only.
      std::nth_element(items.begin() + static_cast<std::ptrdiff_t>(r.begin),
                       items.begin() + static_cast<std::ptrdiff_t>(mid),
                       items.begin() + static_cast<std::ptrdiff_t>(r.end), [&](std::size_t a, std::size_t b) {
                         const float pa = points[a][axis], pb = points[b][axis];
                         return pa < pb || (pa == pb && a < b);
                       });
      out.push_back(items[mid]);
      next.push_back({r.begin, mid});
      next.push_back({mid + 1, r.end});
    }
    std::swap(level, next);
  }
  return out;
}

}  // namespace engine::physics::detail
