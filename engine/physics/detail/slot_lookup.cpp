// Slot lookup: every step from a Bullet object to a component goes through a handle that is checked.
#include "engine/physics/detail/slot_lookup.hpp"

namespace engine::physics::detail {

ColliderSlot* ColliderOf(const btCollisionObject* object, int childIndex) {
  if (!object) return nullptr;
  if (object->getUserIndex() == kColliderSlot) return static_cast<ColliderSlot*>(object->getUserPointer());
  if (BodySlot* body = BodyOf(object)) {
    // Ray hits and OwnerOf pass -1 when there is no child index, and the signed test must come
    // before the cast, which would turn -1 into a huge number. With 3 children, 0 to 2 resolve
    // while -1 and 3 give nullptr.
    if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= body->children.size()) return nullptr;
    return body->children[static_cast<std::size_t>(childIndex)];
  }
  return nullptr;
}

GameObject* OwnerOf(const btCollisionObject* object) {
  const Component* component = nullptr;
  // Bodies are tried first because ColliderOf with -1 yields nullptr for them.
  if (BodySlot* body = BodyOf(object)) {
    component = body->rigidbody.Get();
  } else if (ColliderSlot* slot = ColliderOf(object, -1)) {
    component = slot->collider.Get();
  }
  return component && !component->destroyed() ? &component->gameObject() : nullptr;
}

GameObject* ActiveOwner(const ColliderSlot& slot) {
  // Stricter than OwnerOf: a disabled collider also gives nullptr.
  const Collider* collider = slot.collider.Get();
  if (!collider || !collider->isActiveAndEnabled()) return nullptr;
  return &collider->gameObject();
}

}  // namespace engine::physics::detail
