// Bullet shapes for our colliders. Boxes keep Bullet's collision margin inside their outline; convex
// hulls carry none, because Bullet pads a hull outward by its margin and its ray test then stops
// short of the authored faces by up to the margin. Our hulls are static cells and drag planes hit by
// rays, so exact faces matter more than the margin's smoother contacts.
#include "engine/physics/detail/bullet_shape.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/physics/detail/bullet_convert.hpp"
#include "engine/physics/physics_settings.hpp"

namespace engine::physics::detail {

namespace {

// Bullet needs some thickness; a flat box still blocks rays and bodies.
constexpr float kMinExtent = 1e-4f;

}  // namespace

BuiltShape BuildShape(const ColliderShape& geometry, HullCache& hulls) {
  BuiltShape out;
  switch (geometry.kind) {
    case ColliderShape::Kind::Box: {
      const Vec3 half = glm::max(geometry.halfExtents, Vec3(kMinExtent));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // The box keeps its outer size when its margin changes; Bullet already caps the margin
      // at a tenth of the smallest half extent.
      box->setMargin(std::min<btScalar>(kContactOffset, box->getMargin()));
      out.shape = std::move(box);
      out.local.setOrigin(ToBt(geometry.center));
      break;
    }
    case ColliderShape::Kind::Sphere:
      out.shape = std::make_unique<btSphereShape>(std::max(geometry.radius, kMinExtent));
      out.local.setOrigin(ToBt(geometry.center));
      break;
    case ColliderShape::Kind::Convex:
      if (!geometry.points.empty()) out.shape = hulls.Get(geometry.points);
      break;
  }
  return out;
}

}  // namespace engine::physics::detail
