// SpreadOrder: breadth-first over a median split, so each level of the split is emitted whole.
#include "engine/physics/detail/spread_order.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace engine::physics::detail {

namespace {

struct Item {
  Vec3 point;
  std::size_t index;
};

// A range of items and a box around their points: the box of the whole set cut at the medians
// above it, which is enough to pick the axis to split along.
struct Range {
  std::size_t begin, end;
  Vec3 lo, hi;
};

}  // namespace

std::vector<std::size_t> SpreadOrder(std::span<const Vec3> points) {
  std::vector<Item> items;
  items.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    // A non-finite coordinate counts as 0: the comparison below must stay a strict weak order.
    Vec3 p = points[i];
    for (int k = 0; k < 3; ++k)
      if (!std::isfinite(p[k])) p[k] = 0;
    items.push_back({p, i});
  }
  std::vector<std::size_t> out;
  out.reserve(items.size());
  if (items.empty()) return out;

  Vec3 lo = items.front().point, hi = lo;
  for (const Item& item : items) {
    lo = glm::min(lo, item.point);
    hi = glm::max(hi, item.point);
  }
  std::vector<Range> level{{0, items.size(), lo, hi}}, next;
  while (!level.empty()) {
    next.clear();
    for (const Range& r : level) {
      const Vec3 extent = r.hi - r.lo;
      const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
      const std::size_t mid = r.begin + (r.end - r.begin) / 2;
      const auto at = [&](std::size_t i) { return items.begin() + static_cast<std::ptrdiff_t>(i); };
      // Ties broken by index, so the order depends on the points only.
      std::nth_element(at(r.begin), at(mid), at(r.end), [axis](const Item& a, const Item& b) {
        return a.point[axis] < b.point[axis] || (a.point[axis] == b.point[axis] && a.index < b.index);
      });
      const Item& median = items[mid];
      out.push_back(median.index);
      if (mid > r.begin) {
        Range left{r.begin, mid, r.lo, r.hi};
        left.hi[axis] = median.point[axis];
        next.push_back(left);
      }
      if (mid + 1 < r.end) {
        Range right{mid + 1, r.end, r.lo, r.hi};
        right.lo[axis] = median.point[axis];
        next.push_back(right);
      }
    }
    std::swap(level, next);
  }
  return out;
}

}  // namespace engine::physics::detail
