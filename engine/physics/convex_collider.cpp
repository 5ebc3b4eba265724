// ConvexCollider: the points scale with the object (a mirrored scale mirrors the hull).
#include "engine/physics/convex_collider.hpp"

#include <utility>

#include "engine/physics/detail/finite.hpp"

namespace engine::physics {

ConvexCollider::ConvexCollider(std::vector<Vec3> points) { SetPoints(std::move(points)); }

void ConvexCollider::SetPoints(std::vector<Vec3> points) {
  for (const Vec3& p : points) detail::RequireFinite(p, "ConvexCollider point");
  points_ = std::move(points);
  MarkShapeChanged();
}

ColliderShape ConvexCollider::Shape(const Vec3& lossyScale) const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Convex;
  shape.points.reserve(points_.size());
  for (const Vec3& p : points_) shape.points.push_back(p * lossyScale);
  return shape;
}

}  // namespace engine::physics
