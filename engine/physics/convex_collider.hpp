// ConvexCollider: the convex hull of a list of points in the object's frame (cell prisms, for one).
#pragma once

#include <vector>

#include "engine/physics/collider.hpp"

namespace engine::physics {

/// Accepts any vertex list, a mesh's included (duplicates are harmless). Fewer than four points
/// that span a volume still form a flat or thin hull; an empty list collides with nothing.
class ConvexCollider : public Collider {
 public:
  ConvexCollider() = default;
  explicit ConvexCollider(std::vector<Vec3> points);

  const std::vector<Vec3>& points() const { return points_; }
  /// Throws std::invalid_argument when a point is not finite.
  void SetPoints(std::vector<Vec3> points);

  ColliderShape Shape(const Vec3& lossyScale) const override;

 private:
  std::vector<Vec3> points_;
};

}  // namespace engine::physics
