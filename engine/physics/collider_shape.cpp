// ColliderShape: volumes for sharing a body's mass among its colliders.
#include "engine/physics/collider_shape.hpp"

#include <glm/common.hpp>

namespace engine::physics {

float ColliderShape::Volume() const {
  switch (kind) {
    case Kind::Box:
      // Each half extent counts twice, hence 2 * 2 * 2 = 8; the default halves of 0.5 give a
      // volume of 1.
      return 8.0f * halfExtents.x * halfExtents.y * halfExtents.z;
    case Kind::Sphere:
      return 4.0f / 3.0f * 3.14159265f * radius * radius * radius;
    case Kind::Convex: {
      if (points.empty()) return 0.0f;
      Vec3 lo = points.front(), hi = points.front();
      for (const Vec3& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
      }
      const Vec3 d = hi - lo;
      // Points lying in one axis-aligned plane give 0, since one side of their bounding box is
      // zero.
      return d.x * d.y * d.z;
    }
  }
  return 0.0f;
}

}  // namespace engine::physics
