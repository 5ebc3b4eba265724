// Geometry shared by layout, drawing and hit testing.
#include "engine/ui/ui_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

Mat4 LocalMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  return glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation) * glm::scale(Mat4(1.0f), scale);
}

Mat4 LayoutLocalMatrix(const Transform& t) {
  Vec3 position = t.localPosition();
  if (const auto* rt = t.gameObject().GetComponent<RectTransform>()) {
    const Vec2 p = rt->LayoutLocalPosition(rt->ParentRect());
    position.x = p.x;
    position.y = p.y;
  }
  return LocalMatrix(position, t.localRotation(), t.localScale());
}

Mat4 LayoutLocalToWorld(const Transform& t) {
  const Mat4 local = LayoutLocalMatrix(t);
  return t.parent() ? LayoutLocalToWorld(*t.parent()) * local : local;
}

std::optional<Mat4> LayoutMatrixRelativeTo(const Transform& node, const Transform& ancestor) {
  // Climbs from node and multiplies each parent in on the left, so a node under A under the
  // ancestor gives A * node. The ancestor's own matrix is left out, and node itself as the
  // ancestor gives the identity.
  Mat4 m(1.0f);
  for (const Transform* t = &node; t; t = t->parent()) {
    if (t == &ancestor) return m;
    m = LayoutLocalMatrix(*t) * m;
  }
  return std::nullopt;
}

std::array<Vec3, 4> Corners(const Mat4& world, const Rect& r) {
  const Vec2 lo = r.min, hi = r.max();
  const auto at = [&world](float x, float y) { return Vec3(world * Vec4(x, y, 0, 1)); };
  return {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
}

std::optional<Vec2> ScreenToLocal(const Mat4& world, Vec2 screenPoint) {
  const Vec3 origin(world[3]);
  // The first two matrix columns are the node's x and y axes, so their cross product is the
  // plane's normal; the fourth column is a point on the plane.
  const Vec3 normal = glm::cross(Vec3(world[0]), Vec3(world[1]));
  // The next step divides by normal.z. It is near zero for an edge-on plane and also when the x or
  // y scale is zero, since the normal then vanishes.
  if (std::abs(normal.z) < 1e-12f) return std::nullopt;
  // The point (sx, sy, z) on the plane: dot(p - origin, normal) = 0.
  const float z = origin.z - (normal.x * (screenPoint.x - origin.x) + normal.y * (screenPoint.y - origin.y)) / normal.z;
  const Vec4 local = glm::inverse(world) * Vec4(screenPoint.x, screenPoint.y, z, 1);
  // A z scale of 0 passes the normal test but leaves the matrix without an inverse; the non-finite
  // result is turned into none here.
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) return std::nullopt;
  return Vec2(local.x, local.y);
}

Vec4 BoundingBox(const std::array<Vec3, 4>& c) {
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec3& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vec4 Intersect(const Vec4& a, const Vec4& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
  // Boxes 0,0,10,10 and 20,0,5,5 give x0 = 20 and x1 = 10; the clamp makes the width 0 instead of
  // -10.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Overlaps(const Vec4& a, const Vec4& b) {
  // Strict comparisons: boxes that merely share an edge do not overlap, whereas BoxContains counts
  // its edges as inside.
  return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

bool BoxContains(const Vec4& box, Vec2 p) {
  return p.x >= box.x && p.y >= box.y && p.x <= box.x + box.z && p.y <= box.y + box.w;
}

}  // namespace engine::ui
