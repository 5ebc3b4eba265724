// Conversions between the engine's glm values and Bullet's; the same numbers, no change of handedness.
#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/core/math.hpp"

namespace engine::physics::detail {

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 ToVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat ToQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Vec3& position, const Quat& rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}

}  // namespace engine::physics::detail
