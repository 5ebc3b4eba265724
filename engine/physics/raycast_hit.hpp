// RaycastHit: what a ray cast reports about the collider it hit.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine::physics {

class Collider;
class Rigidbody;

struct RaycastHit {
  Ref<Collider> collider;
  /// The collider's object.
  Ref<GameObject> gameObject;
  /// The body the collider belongs to, none for a collider that stands alone.
  Ref<Rigidbody> rigidbody;
  Vec3 point{0, 0, 0};
  /// Unit surface normal at the point, facing the ray's origin.
  Vec3 normal{0, 0, 0};
  /// Along the normalised ray direction.
  float distance = 0;
};

}  // namespace engine::physics
