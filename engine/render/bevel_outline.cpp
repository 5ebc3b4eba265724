// BevelOutline: the offset from a slab's core and the shading normal of its caps (as the mesh shader has it).
#include "engine/render/bevel_outline.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::render {

// Gives bevelled caps their rounded look: OffsetFromCore measures how far a point lies outside the
// convex core, and CapNormal turns that offset into a tilted normal.
Vec2 OffsetFromCore(const BevelOutline& o, Vec2 p) {
  const std::size_t n = o.core.size();
  bool inside = true;
  float best = std::numeric_limits<float>::max();
  Vec2 away(0);
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = o.core[i], e = o.core[(i + 1) % n] - a, ap = p - a;
    // Clamping keeps the nearest point on the edge itself, so offsets fan out around corners.
    const float t = std::clamp(glm::dot(ap, e) / glm::dot(e, e), 0.0f, 1.0f);
    const Vec2 d = ap - e * t;
    if (const float d2 = glm::dot(d, d); d2 < best) {
      best = d2;
      away = d;
    }
    // The core is convex, so being beyond a single edge already means outside.
    if (glm::dot(ap, o.normals.at(i)) > 0) inside = false;
  }
  return inside ? Vec2(0) : away;
}

Vec3 CapNormal(const BevelOutline& o, Vec2 offset, bool top) {
  const float up = top ? 1.0f : -1.0f;
  const float fromCore = glm::length(offset);
  if (o.bevel <= 0 || fromCore <= 0) return Vec3(0, up, 0);
  // With radius 0.5 and bevel 0.2, distances 0.3, 0.4 and 0.5 give 0, 0.5 and 1.
  const float s = std::clamp((fromCore - o.radius + o.bevel) / o.bevel, 0.0f, 1.0f);
  const Vec2 out = offset / fromCore;
  return Vec3(out.x * s, up * std::sqrt(1 - s * s), out.y * s);
}

}  // namespace engine::render
