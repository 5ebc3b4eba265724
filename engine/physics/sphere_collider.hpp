// SphereCollider: a sphere given by its centre and radius in the object's frame.
#pragma once

#include "engine/physics/collider.hpp"

namespace engine::physics {

/// Under a non-uniform scale the radius follows the largest axis, so the sphere stays a sphere.
class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  SphereCollider(const Vec3& center, float radius);

  const Vec3& center() const { return center_; }
  /// Throws std::invalid_argument on a non-finite value.
  void SetCenter(const Vec3& c);
  float radius() const { return radius_; }
  /// A negative radius counts as its magnitude; throws std::invalid_argument when not finite.
  void SetRadius(float r);

  ColliderShape Shape(const Vec3& lossyScale) const override;

 private:
  Vec3 center_{0, 0, 0};
  float radius_ = 0.5f;
};

}  // namespace engine::physics
