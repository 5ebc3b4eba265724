// Rigidbody: settings and gathered forces; the world applies them at each step.
#include "engine/physics/rigidbody.hpp"

#include <glm/geometric.hpp>

#include "engine/core/scene.hpp"
#include "engine/physics/detail/finite.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine::physics {

namespace {

// The finite check has to come first: NaN compares false with zero and would pass the sign test.
void RequireNonNegative(float v, const char* what) {
  detail::RequireFinite(v, what);
  if (v < 0) throw std::invalid_argument(std::string(what) + " is negative");
}

// Impulses are divided by the mass (or the inertia) at the step; velocity changes are not.
void Gather(const Vec3& v, ForceMode mode, Vec3& impulse, Vec3& velocityChange) {
  // With a mass of 2, an Impulse of 6 adds 3 to the velocity at the step, while a VelocityChange
  // of 6 adds 6.
  switch (mode) {
    case ForceMode::Force:
      impulse += v * kStepSeconds;
      break;
    case ForceMode::Impulse:
      impulse += v;
      break;
    case ForceMode::Acceleration:
      velocityChange += v * kStepSeconds;
      break;
    case ForceMode::VelocityChange:
      velocityChange += v;
      break;
  }
}

}  // namespace

Rigidbody::~Rigidbody() { Leave(); }

void Rigidbody::SetMass(float mass) {
  detail::RequireFinite(mass, "Rigidbody mass");
  if (mass <= 0) throw std::invalid_argument("Rigidbody mass must be above zero");
  // The world compares this with its own copy at the next sync and rebuilds the Bullet body when
  // they differ.
  mass_ = mass;
}

void Rigidbody::SetDrag(float drag) {
  RequireNonNegative(drag, "Rigidbody drag");
  drag_ = drag;
}

void Rigidbody::SetAngularDrag(float drag) {
  RequireNonNegative(drag, "Rigidbody angular drag");
  angularDrag_ = drag;
}

void Rigidbody::SetKinematic(bool on) {
  isKinematic_ = on;
  // Forces gathered so far are lost even if the body turns dynamic again before the step;
  // velocity_ stays and is what it resumes with.
  if (on) ClearPending();
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
  RequireNonNegative(radiansPerSecond, "Rigidbody max angular velocity");
  maxAngularVelocity_ = radiansPerSecond;
}

void Rigidbody::SetVelocity(const Vec3& v) {
  detail::RequireFinite(v, "Rigidbody velocity");
  velocity_ = v;
  // The flag covers both velocities: the step then takes linear and angular from here, and the one
  // not set still holds the last write-back.
  velocitySet_ = true;
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
  detail::RequireFinite(w, "Rigidbody angular velocity");
  const float speed = glm::length(w);
  // With a limit of 7, a speed of 14 is halved. A zero speed never exceeds the limit, so nothing
  // divides by zero.
  angularVelocity_ = speed > maxAngularVelocity_ ? w * (maxAngularVelocity_ / speed) : w;
  velocitySet_ = true;
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  detail::RequireFinite(force, "Rigidbody force");
  if (!isKinematic_) Gather(force, mode, pendingImpulse_, pendingVelocityChange_);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  detail::RequireFinite(torque, "Rigidbody torque");
  if (!isKinematic_) Gather(torque, mode, pendingAngularImpulse_, pendingAngularVelocityChange_);
}

void Rigidbody::ClearPending() {
  pendingImpulse_ = pendingVelocityChange_ = pendingAngularImpulse_ = pendingAngularVelocityChange_ = Vec3(0);
}

void Rigidbody::OnEnable() { services().physics.AddBody(*this); }

void Rigidbody::OnDisable() { Leave(); }
void Rigidbody::OnDestroy() { Leave(); }

void Rigidbody::Leave() {
  // RemoveBody clears world_, so disable, destroy and the destructor can each call this and only
  // the first has effect.
  if (world_) world_->RemoveBody(*this);
}

}  // namespace engine::physics
