// Ray callbacks: layers are read from the live objects at query time, so a layer change needs no sync.
#include "engine/physics/detail/ray_callbacks.hpp"

#include "engine/physics/detail/slot_lookup.hpp"
#include "engine/physics/layer_mask.hpp"

namespace engine::physics::detail {

namespace {

bool InMask(const ColliderSlot& slot, std::uint32_t mask) {
  const GameObject* owner = ActiveOwner(slot);
  return owner && InLayerMask(owner->layer(), mask);
}

// Broadphase test for a whole collision object: a body passes when any of its colliders might.
bool Considered(const btBroadphaseProxy* proxy, std::uint32_t mask) {
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (const BodySlot* body = BodyOf(object)) {
    for (const ColliderSlot* child : body->children)
      if (InMask(*child, mask)) return true;
    return false;
  }
  const ColliderSlot* slot = ColliderOf(object, -1);
  return slot && InMask(*slot, mask);
}

// The collider behind one hit, when it counts.
ColliderSlot* Accepted(const btCollisionWorld::LocalRayResult& result, std::uint32_t mask) {
  if (result.m_hitFraction <= 0) return nullptr;  // the origin is inside this collider
  const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
  ColliderSlot* slot = ColliderOf(result.m_collisionObject, child);
  return slot && InMask(*slot, mask) ? slot : nullptr;
}

}  // namespace

ClosestLayerRayCallback::ClosestLayerRayCallback(const btVector3& from, const btVector3& to, std::uint32_t mask)
    : ClosestRayResultCallback(from, to), mask_(mask) {}

bool ClosestLayerRayCallback::needsCollision(btBroadphaseProxy* proxy) const { return Considered(proxy, mask_); }

btScalar ClosestLayerRayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
  ColliderSlot* slot = Accepted(result, mask_);
  if (!slot) return m_closestHitFraction;
  hitSlot = slot;
  return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
}

bool AllLayerRayCallback::needsCollision(btBroadphaseProxy* proxy) const { return Considered(proxy, mask_); }

btScalar AllLayerRayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
  ColliderSlot* slot = Accepted(result, mask_);
  if (!slot) return m_closestHitFraction;
  m_collisionObject = result.m_collisionObject;
  const btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
  hits.push_back({slot, result.m_hitFraction, normal});
  return m_closestHitFraction;
}

}  // namespace engine::physics::detail
