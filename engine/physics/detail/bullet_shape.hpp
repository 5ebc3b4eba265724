// Builds the Bullet shape for a collider's geometry, keeping Bullet's collision margin inside the outline.
#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

#include <memory>

#include "engine/physics/collider_shape.hpp"
#include "engine/physics/detail/hull_cache.hpp"

namespace engine::physics::detail {

struct BuiltShape {
  /// None when the geometry is empty (a convex collider without points).
  /// Hulls may be shared between colliders (see HullCache); boxes and spheres are their own.
  std::shared_ptr<btCollisionShape> shape;
  /// The shape's frame in the object's frame.
  btTransform local = btTransform::getIdentity();
};

BuiltShape BuildShape(const ColliderShape& geometry, HullCache& hulls);

}  // namespace engine::physics::detail
