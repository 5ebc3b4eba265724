// The world's records of its colliders and bodies; Bullet objects point back at these, never at components.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine::physics::detail {

/// btCollisionObject::getUserIndex() tells which record its user pointer holds.
enum SlotKind : int { kColliderSlot = 1, kBodySlot = 2 };

struct BodySlot;

/// A slot lives exactly as long as its component is registered; the Bullet objects it owns are
/// in the Bullet world only while the slot exists, so a user pointer never outlives its slot.
struct ColliderSlot {
  Ref<Collider> collider;
  std::size_t index = 0;  // in the world's list
  std::uint64_t addedAtStep = 0;

  std::shared_ptr<btCollisionShape> shape;         // none for an empty hull; hulls are shared
  btTransform local = btTransform::getIdentity();  // the shape's frame in the object's frame
  float volume = 0;
  unsigned builtVersion = 0;
  Vec3 builtScale{0, 0, 0};

  BodySlot* body = nullptr;                   // part of this body's compound, or
  std::unique_ptr<btCollisionObject> object;  // standing alone
  bool objectInWorld = false;
  /// Standing alone, it joins the Bullet world at the next sync (see JoinPending).
  bool joinPending = false;
  /// Transform::ChangeCounter() when the shape and the pose were last taken from the transform.
  std::uint64_t shapeStamp = 0;
  std::uint64_t poseStamp = 0;
};

struct BodySlot {
  Ref<Rigidbody> rigidbody;
  std::size_t index = 0;
  std::uint64_t addedAtStep = 0;

  std::unique_ptr<btRigidBody> rigid;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<ColliderSlot*> members;   // registered colliders of the object
  std::vector<ColliderSlot*> children;  // compound child i is children[i]
  /// The Bullet body's frame (centre of mass, principal axes) in the object's frame.
  btTransform principal = btTransform::getIdentity();
  bool inWorld = false;

  // Settings the Bullet body was configured with.
  float mass = 0;
  float drag = -1;
  float angularDrag = -1;
  bool kinematic = true;
  bool gravity = true;

  // The pose written to the transform after the last step: a transform that differs was moved
  // by code, and the body follows it.
  Vec3 lastPosition{0, 0, 0};
  Quat lastRotation{1, 0, 0, 0};
};

}  // namespace engine::physics::detail
