// SphereCollider: the radius scales with the object's largest axis.
#include "engine/physics/sphere_collider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/finite.hpp"

namespace engine::physics {

SphereCollider::SphereCollider(const Vec3& center, float radius) {
  SetCenter(center);
  SetRadius(radius);
}

void SphereCollider::SetCenter(const Vec3& c) {
  detail::RequireFinite(c, "SphereCollider centre");
  center_ = c;
  MarkShapeChanged();
}

void SphereCollider::SetRadius(float r) {
  // The sign is kept, so radius() returns the value as given; Shape() takes the magnitude.
  detail::RequireFinite(r, "SphereCollider radius");
  radius_ = r;
  MarkShapeChanged();
}

ColliderShape SphereCollider::Shape(const Vec3& lossyScale) const {
  // Magnitudes keep a mirrored axis from shrinking the sphere, while the centre keeps the sign.
  // Scale (1, -3, 2) turns radius 0.5 into 1.5 and centre (1, 1, 1) into (1, -3, 2).
  const float scale = std::max({std::fabs(lossyScale.x), std::fabs(lossyScale.y), std::fabs(lossyScale.z)});
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Sphere;
  shape.center = center_ * lossyScale;
  shape.radius = std::fabs(radius_) * scale;
  return shape;
}

}  // namespace engine::physics
