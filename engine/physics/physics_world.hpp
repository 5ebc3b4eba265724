// PhysicsWorld: one Bullet world per scene: colliders, rigid bodies, the fixed step and ray casts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ray.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/raycast_hit.hpp"

namespace engine::physics {

class Collider;
class Rigidbody;

/// Colliders and bodies join and leave by themselves (their enable, disable and destroy hooks);
/// the world only ever refers to them through handles, so objects may go at any time. A world
/// destroyed before its scene first lets go of every component still registered.
///
/// Poses reach the world only at a sync: Step() syncs every collider and kinematic body from its
/// transform, steps once, then writes dynamic bodies back to their transforms. A transform moved
/// since the last step is therefore queried where it was at that step, with one exception: a
/// collider that joined since the last step is synced on the spot by the next query, so a board
/// built this frame answers the very first touch.
class PhysicsWorld {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// One fixed step of kStepSeconds: sync, simulate, write back.
  void Step();
  /// Brings every collider and kinematic body to its transform's pose (and shape) now.
  void SyncTransforms();

  /// The closest hit within maxDistance along the normalised ray direction among colliders
  /// whose object's layer is in layerMask. A collider that contains the ray's origin is not
  /// reported. A zero or non-finite direction, origin or distance hits nothing.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                    std::uint32_t layerMask = kDefaultRaycastLayers);
  /// Every hit, nearest first (a collider at most once).
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited,
                                     std::uint32_t layerMask = kDefaultRaycastLayers);

  Vec3 gravity() const;
  /// Throws std::invalid_argument on a non-finite vector.
  void SetGravity(const Vec3& g);

  std::size_t colliderCount() const;
  std::size_t bodyCount() const;
  std::uint64_t stepCount() const;

 private:
  friend class Collider;
  friend class Rigidbody;
  struct Impl;

  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void AddBody(Rigidbody& b);
  void RemoveBody(Rigidbody& b);

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::physics
