// HullCache: one Bullet hull shape per distinct point list, shared by every collider that has it.
#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"

namespace engine::physics::detail {

/// Board cells of one template have the same points, and computing a hull is the dearest part of
/// adding a collider. Hull shapes are immutable once built, so colliders may share one; the cache
/// holds them weakly and a shape goes with its last collider.
class HullCache {
 public:
  /// The hull of exactly these points (compared bit for bit), built on first use.
  std::shared_ptr<btCollisionShape> Get(const std::vector<Vec3>& points);
  std::size_t size() const { return shapes_.size(); }

 private:
  struct Entry {
    std::vector<Vec3> points;
    std::weak_ptr<btCollisionShape> shape;
  };
  void Prune();

  std::unordered_multimap<std::size_t, Entry> shapes_;
  std::size_t pruneAt_ = 64;
};

/// Builds a hull shape without the cache.
std::unique_ptr<btCollisionShape> MakeHull(const std::vector<Vec3>& points);

}  // namespace engine::physics::detail
