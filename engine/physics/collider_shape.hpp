// ColliderShape: a plain description of a collider's geometry in its object's frame, scale applied.
#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace engine::physics {

struct ColliderShape {
  enum class Kind { Box, Sphere, Convex };

  Kind kind = Kind::Box;
  /// Box and Sphere: centre in the object's frame.
  Vec3 center{0, 0, 0};
  /// Box: half the size along the object's axes, non-negative.
  Vec3 halfExtents{0.5f, 0.5f, 0.5f};
  /// Sphere.
  float radius = 0.5f;
  /// Convex: the points whose hull is the shape, in the object's frame.
  std::vector<Vec3> points;

  /// Volume, exact for boxes and spheres, the bounding box's for convex hulls; it only shares a
  /// body's mass out among its colliders.
  float Volume() const;
};

}  // namespace engine::physics
