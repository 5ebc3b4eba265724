// BevelOutline: the shading normal of a flat cap standing for a rounded edge (as the mesh shader has it).
#include "engine/render/bevel_outline.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::render {

std::optional<Vec3> BevelNormal(const BevelOutline& o, Vec3 position, Vec3 faceNormal) {
  if (std::abs(faceNormal.y) <= 0.5f) return glm::normalize(faceNormal);
  const Vec2 q(position.x, position.z);
  const std::size_t n = o.core.size();
  bool inside = true;
  float best = std::numeric_limits<float>::max();
  Vec2 away(0);
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = o.core[i], e = o.core[(i + 1) % n] - a, ap = q - a;
    const float t = std::clamp(glm::dot(ap, e) / glm::dot(e, e), 0.0f, 1.0f);
    const Vec2 d = ap - e * t;
    if (const float d2 = glm::dot(d, d); d2 < best) {
      best = d2;
      away = d;
    }
    if (glm::dot(ap, o.normals[i]) > 0) inside = false;
  }
  const float fromCore = inside ? 0.0f : std::sqrt(best);
  const float edge = fromCore - o.radius;  // signed distance to the rounded outline
  if (edge > 0) return std::nullopt;
  const float up = faceNormal.y > 0 ? 1.0f : -1.0f;
  if (o.bevel <= 0 || fromCore <= 0) return Vec3(0, up, 0);
  // Across the band the normal turns as on a quarter circle: its outward part grows as the sine.
  const float s = std::clamp((edge + o.bevel) / o.bevel, 0.0f, 1.0f);
  const Vec2 out = away / fromCore;
  return Vec3(out.x * s, up * std::sqrt(1 - s * s), out.y * s);
}

}  // namespace engine::render
