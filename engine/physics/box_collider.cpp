// BoxCollider: the box scales with the object, its centre too.
#include "engine/physics/box_collider.hpp"

#include <glm/common.hpp>

#include "engine/physics/detail/finite.hpp"

namespace engine::physics {

BoxCollider::BoxCollider(const Vec3& center, const Vec3& size) {
  SetCenter(center);
  SetSize(size);
}

void BoxCollider::SetCenter(const Vec3& c) {
  // Checked before the assignment, so a throw leaves the old centre and shape version in place.
  detail::RequireFinite(c, "BoxCollider centre");
  center_ = c;
  MarkShapeChanged();
}

void BoxCollider::SetSize(const Vec3& s) {
  detail::RequireFinite(s, "BoxCollider size");
  size_ = s;
  MarkShapeChanged();
}

ColliderShape BoxCollider::Shape(const Vec3& lossyScale) const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.center = center_ * lossyScale;
  // The magnitude keeps extents non-negative under a mirrored scale: size (2, -4, 1) with scale
  // (1, 1, -3) gives (1, 2, 1.5). The centre keeps its sign and so mirrors.
  shape.halfExtents = glm::abs(size_ * lossyScale) * 0.5f;
  return shape;
}

}  // namespace engine::physics
