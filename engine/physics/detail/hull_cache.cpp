// HullCache: hulls keyed by the bytes of their points.
#include "engine/physics/detail/hull_cache.hpp"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include <cstring>
#include <functional>
#include <string_view>

#include "engine/physics/detail/bullet_convert.hpp"

namespace engine::physics::detail {

namespace {

// Hashes raw bytes, so the same points in another order, or 0 against -0, count as a different
// hull.
std::size_t HashPoints(const std::vector<Vec3>& points) {
  const std::string_view bytes(reinterpret_cast<const char*>(points.data()), points.size() * sizeof(Vec3));
  return std::hash<std::string_view>{}(bytes);
}

bool SamePoints(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vec3)) == 0);
}

}  // namespace

// Needs at least one point, since it reads points.front(); BuildShape checks this before calling
// Get.
std::unique_ptr<btCollisionShape> MakeHull(const std::vector<Vec3>& points) {
  // Only the hull's corners matter: a render mesh repeats each corner once per face.
  btConvexHullComputer hull;
  hull.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
  auto shape = std::make_unique<btConvexHullShape>();
  // When the computer returns no corners, the input points are used directly so that the shape is
  // not left empty.
  if (hull.vertices.size() == 0) {
    for (const Vec3& p : points) shape->addPoint(ToBt(p), false);
  } else {
    // Passing false puts off the bounding box update, which recalcLocalAabb then does once for all
    // points.
    for (int i = 0; i < hull.vertices.size(); ++i) shape->addPoint(hull.vertices[i], false);
  }
  shape->setMargin(0);
  shape->recalcLocalAabb();
  return shape;
}

std::shared_ptr<btCollisionShape> HullCache::Get(const std::vector<Vec3>& points) {
  const std::size_t key = HashPoints(points);
  auto [first, last] = shapes_.equal_range(key);
  for (auto it = first; it != last; ++it) {
    // Different point lists can share a hash, so the points themselves decide the match.
    if (!SamePoints(it->second.points, points)) continue;
    // The cache does not keep hulls alive; once the last user drops one, its entry stays and is
    // refilled here on the next request.
    if (auto shape = it->second.shape.lock()) return shape;
    std::shared_ptr<btCollisionShape> shape = MakeHull(points);
    it->second.shape = shape;
    return shape;
  }
  if (shapes_.size() >= pruneAt_) Prune();
  std::shared_ptr<btCollisionShape> shape = MakeHull(points);
  shapes_.emplace(key, Entry{points, shape});
  return shape;
}

void HullCache::Prune() {
  std::erase_if(shapes_, [](const auto& kv) { return kv.second.shape.expired(); });
  // Doubling the survivors spaces the sweeps out: 100 live entries put the next one at 200, while
  // 20 fall back to the minimum of 64.
  pruneAt_ = std::max<std::size_t>(64, shapes_.size() * 2);
}

}  // namespace engine::physics::detail
