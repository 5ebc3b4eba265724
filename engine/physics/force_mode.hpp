// ForceMode: how Rigidbody::AddForce and AddTorque turn their argument into a change of velocity.
#pragma once

namespace engine::physics {

/// Every mode accumulates until the next step. With m the mass, I the inertia tensor (world
/// axes) and dt the step: Force Δv = F·dt/m (Δω = I⁻¹·T·dt), Acceleration Δv = F·dt (Δω = T·dt),
/// Impulse Δv = F/m (Δω = I⁻¹·T), VelocityChange Δv = F (Δω = T).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace engine::physics
