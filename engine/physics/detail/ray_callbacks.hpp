// Bullet ray-result callbacks that keep only enabled colliders on active objects of the masked layers.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <cstdint>
#include <vector>

#include "engine/physics/detail/world_slots.hpp"

namespace engine::physics::detail {

/// The nearest hit. A hit at fraction 0 (the ray starts inside the shape) is dropped.
class ClosestLayerRayCallback : public btCollisionWorld::ClosestRayResultCallback {
 public:
  ClosestLayerRayCallback(const btVector3& from, const btVector3& to, std::uint32_t mask);
  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

  ColliderSlot* hitSlot = nullptr;

 private:
  std::uint32_t mask_;
};

/// Every hit, in the order Bullet finds them.
class AllLayerRayCallback : public btCollisionWorld::RayResultCallback {
 public:
  struct Hit {
    ColliderSlot* slot;
    btScalar fraction;
    btVector3 normal;
  };

  explicit AllLayerRayCallback(std::uint32_t mask) : mask_(mask) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

  std::vector<Hit> hits;

 private:
  std::uint32_t mask_;
};

}  // namespace engine::physics::detail
