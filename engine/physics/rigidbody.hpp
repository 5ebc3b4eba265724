// Rigidbody: puts its object's colliders under the simulation, kinematic until code makes it dynamic.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/force_mode.hpp"
#include "engine/physics/physics_settings.hpp"

namespace engine::physics {

class PhysicsWorld;
namespace detail {
struct BodySlot;
}

/// The body is made of the (non-trigger) colliders on the same object; colliders on child objects
/// stand alone and never touch their own body. A kinematic body follows its transform and pushes
/// dynamic ones; a dynamic body is moved by gravity, forces and contacts and writes its pose back
/// to the transform after each step. Settings take effect at the next step; velocities read back
/// as of the last step (or as last set).
class Rigidbody final : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  /// Throws std::invalid_argument unless the mass is finite and above zero.
  void SetMass(float mass);
  float drag() const { return drag_; }
  /// Throws std::invalid_argument unless finite and not negative.
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool on) { useGravity_ = on; }
  bool isKinematic() const { return isKinematic_; }
  /// Making a body kinematic drops the forces gathered since the last step.
  void SetKinematic(bool on);
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float radiansPerSecond);

  Vec3 velocity() const { return velocity_; }
  void SetVelocity(const Vec3& v);
  Vec3 angularVelocity() const { return angularVelocity_; }
  /// Clamped to maxAngularVelocity.
  void SetAngularVelocity(const Vec3& w);

  /// Gathered until the next step (see ForceMode); ignored on a kinematic body. Throws
  /// std::invalid_argument on a non-finite vector.
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  /// The torque is in world axes.
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

 protected:
  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

 private:
  friend class PhysicsWorld;

  void Leave();
  void ClearPending();

  float mass_ = kDefaultMass;
  float drag_ = kDefaultDrag;
  float angularDrag_ = kDefaultAngularDrag;
  float maxAngularVelocity_ = kMaxAngularSpeed;
  bool useGravity_ = true;
  bool isKinematic_ = true;

  Vec3 velocity_{0, 0, 0};
  Vec3 angularVelocity_{0, 0, 0};
  bool velocitySet_ = false;  // set by code since the last step: the world takes it over

  // Gathered for the next step: impulses are divided by the mass (or the inertia) then.
  Vec3 pendingImpulse_{0, 0, 0};
  Vec3 pendingVelocityChange_{0, 0, 0};
  Vec3 pendingAngularImpulse_{0, 0, 0};
  Vec3 pendingAngularVelocityChange_{0, 0, 0};

  PhysicsWorld* world_ = nullptr;     // set while registered
  detail::BodySlot* slot_ = nullptr;  // owned by world_
};

}  // namespace engine::physics
