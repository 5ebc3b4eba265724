// Collider: registration with the physics world follows the component's active-and-enabled state.
#include "engine/physics/collider.hpp"

#include "engine/core/scene.hpp"
#include "engine/physics/detail/world_slots.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine::physics {

Collider::~Collider() { Leave(); }

void Collider::SetTrigger(bool on) {
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  MarkShapeChanged();
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
  // A slot without a body means that the collider stands alone.
  if (!slot_ || !slot_->body) return {};
  return slot_->body->rigidbody;
}

void Collider::OnEnable() { services().physics.AddCollider(*this); }

void Collider::OnDisable() { Leave(); }
void Collider::OnDestroy() { Leave(); }

// Shared by disable, destroy and the destructor, which can follow one another on the same
// collider; the world_ check makes the call a no-op when it is not registered.
void Collider::Leave() {
  if (world_) world_->RemoveCollider(*this);
}

}  // namespace engine::physics
