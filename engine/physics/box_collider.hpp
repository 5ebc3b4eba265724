// BoxCollider: an oriented box given by its centre and size in the object's frame.
#pragma once

#include "engine/physics/collider.hpp"

namespace engine::physics {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  BoxCollider(const Vec3& center, const Vec3& size);

  const Vec3& center() const { return center_; }
  /// Throws std::invalid_argument on a non-finite value.
  void SetCenter(const Vec3& c);
  const Vec3& size() const { return size_; }
  /// Negative components count as their magnitude; throws std::invalid_argument when not finite.
  void SetSize(const Vec3& s);

  ColliderShape Shape(const Vec3& lossyScale) const override;

 private:
  Vec3 center_{0, 0, 0};
  Vec3 size_{1, 1, 1};
};

}  // namespace engine::physics
