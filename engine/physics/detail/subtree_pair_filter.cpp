// SubtreePairFilter: Bullet's group and mask test, then the object-tree test.
#include "engine/physics/detail/subtree_pair_filter.hpp"

#include "engine/physics/detail/slot_lookup.hpp"

namespace engine::physics::detail {

namespace {

// False when the first argument is no body or either owner is gone, so such a pair is kept.
bool BodyContains(const btCollisionObject* maybeBody, const btCollisionObject* other) {
  if (!BodyOf(maybeBody)) return false;
  const GameObject* bodyOwner = OwnerOf(maybeBody);
  const GameObject* otherOwner = OwnerOf(other);
  return bodyOwner && otherOwner && otherOwner->transform().IsChildOf(bodyOwner->transform());
}

}  // namespace

bool SubtreePairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  // Both directions must agree. Standalone colliders and kinematic bodies with shapes join as
  // StaticFilter with that bit cleared from their mask, so two of them stop here, before any owner
  // lookup.
  if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0) return false;
  if ((b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) return false;
  const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
  const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
  // Either proxy may be the body, so containment is tested both ways.
  return !BodyContains(objectA, objectB) && !BodyContains(objectB, objectA);
}

}  // namespace engine::physics::detail
