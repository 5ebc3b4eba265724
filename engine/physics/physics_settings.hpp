// Physics settings: the fixed step, gravity and the rigid-body and material defaults in one place.
#pragma once

namespace engine::physics {

/// One simulation step; the frame loop runs exactly one per fixed step.
inline constexpr float kStepSeconds = 0.02f;
inline constexpr float kGravityX = 0.0f;
inline constexpr float kGravityY = -9.81f;
inline constexpr float kGravityZ = 0.0f;

inline constexpr float kDefaultMass = 1.0f;
inline constexpr float kDefaultDrag = 0.0f;
inline constexpr float kDefaultAngularDrag = 0.05f;
/// Angular speed clamp: the game's thrown cells were tuned with 7 rad/s (50 is the other usual value).
inline constexpr float kMaxAngularSpeed = 7.0f;
/// Mass-normalised kinetic energy below which a body may fall asleep.
inline constexpr float kSleepEnergy = 0.005f;
inline constexpr int kSolverIterations = 6;
/// Also the collision margin of box shapes, kept inside the box's outline.
inline constexpr float kContactOffset = 0.01f;
/// Combined friction of two default materials (static and dynamic alike) and their bounciness.
inline constexpr float kFriction = 0.6f;
inline constexpr float kBounciness = 0.0f;
/// Inertia of a dynamic body that has no collider, per unit of mass (a unit cube's).
inline constexpr float kShapelessInertiaPerMass = 1.0f / 6.0f;

}  // namespace engine::physics
