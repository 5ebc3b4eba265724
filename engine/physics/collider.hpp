// Collider: the base of every collision shape attached to an object; joins the scene's physics world while active.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/collider_shape.hpp"

namespace engine::physics {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderSlot;
}

/// A collider takes part in queries and the simulation while it is enabled and its object is
/// active; it joins the world in OnEnable and leaves in OnDisable and OnDestroy. On an object that
/// also carries a Rigidbody it becomes part of that body (triggers excepted); otherwise it stands
/// alone and follows its transform. Its geometry scales with the transform's lossy scale.
class Collider : public Component {
 public:
  ~Collider() override;

  /// Triggers are hit by ray casts but push nothing.
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool on);

  /// The body this collider is part of, none when it stands alone or is out of the world.
  Ref<Rigidbody> attachedRigidbody() const;

  /// The geometry for a given lossy scale of the object.
  virtual ColliderShape Shape(const Vec3& lossyScale) const = 0;
  /// Grows whenever the geometry or the trigger flag changes; the world rebuilds on a change.
  unsigned shapeVersion() const { return shapeVersion_; }

 protected:
  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;
  void MarkShapeChanged() { ++shapeVersion_; }

 private:
  friend class PhysicsWorld;

  void Leave();

  bool isTrigger_ = false;
  unsigned shapeVersion_ = 1;
  PhysicsWorld* world_ = nullptr;         // set while registered
  detail::ColliderSlot* slot_ = nullptr;  // owned by world_
};

}  // namespace engine::physics
