// From a Bullet collision object back to our records and components, checking that they are alive.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/detail/world_slots.hpp"

namespace engine::physics::detail {

inline BodySlot* BodyOf(const btCollisionObject* object) {
  if (!object || object->getUserIndex() != kBodySlot) return nullptr;
  return static_cast<BodySlot*>(object->getUserPointer());
}

/// The collider behind a standalone object, or behind child `childIndex` of a body's compound.
ColliderSlot* ColliderOf(const btCollisionObject* object, int childIndex);

/// The live object a collision object stands for, nullptr once its component is gone.
GameObject* OwnerOf(const btCollisionObject* object);

/// The collider's object, when the collider is alive, enabled and on an active object.
GameObject* ActiveOwner(const ColliderSlot& slot);

}  // namespace engine::physics::detail
