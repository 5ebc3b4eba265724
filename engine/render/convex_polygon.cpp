// Convex polygon helpers.
#include "engine/render/convex_polygon.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine::render {

// Supplies the plane geometry for shrinking a convex polygon and measuring the distance to it.
// EdgeNormals uses the average of the corners to tell outward from inward, so either winding
// works, and its result feeds Inset and SignedDistance, where normals[i] must belong to the edge
// from corner i to i + 1. An empty polygon has its centroid at the origin.
Vec2 Centroid(const std::vector<Vec2>& poly) {
  Vec2 c(0);
  for (const Vec2& p : poly) c += p;
  return poly.empty() ? c : c / static_cast<float>(poly.size());
}

void CheckConvex(const std::vector<Vec2>& poly) {
  if (poly.size() < 3) throw std::invalid_argument("footprint needs at least 3 corners");
  float sign = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()], c = poly[(i + 2) % poly.size()];
    // Cross product of two successive edges: its sign is the direction of the turn, which the
    // first corner sets for the rest.
    const float z = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    if (std::abs(z) < 1e-9f) throw std::invalid_argument("footprint has three corners in a line");
    if (sign == 0) sign = z;
    if (z * sign < 0) throw std::invalid_argument("footprint is not convex");
  }
}

std::vector<Vec2> EdgeNormals(const std::vector<Vec2>& poly) {
  const Vec2 c = Centroid(poly);
  std::vector<Vec2> out;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    const Vec2 e = b - a;
    if (glm::dot(e, e) < 1e-12f) throw std::invalid_argument("footprint has two equal corners");
    Vec2 n = glm::normalize(Vec2(e.y, -e.x));
    if (glm::dot(n, (a + b) * 0.5f - c) < 0) n = -n;
    out.push_back(n);
  }
  return out;
}

std::vector<Vec2> Inset(const std::vector<Vec2>& poly, const std::vector<Vec2>& normals, float d) {
  std::vector<Vec2> out;
  const std::size_t n = poly.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 n1 = normals[(i + n - 1) % n], n2 = normals[i];
    // Moves the corner along both normals at once, so that each adjoining edge shifts by d. At a
    // square corner with normals (-1, 0) and (0, -1) the dot product is 0 and the corner moves by
    // (d, d).
    out.push_back(poly[i] - d * (n1 + n2) / (1 + glm::dot(n1, n2)));
  }
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 before = poly[(i + 1) % n] - poly[i], after = out[(i + 1) % n] - out[i];
    if (glm::dot(before, after) <= 0) throw std::invalid_argument("footprint too small for its rounding");
  }
  return out;
}

float SignedDistance(Vec2 p, const std::vector<Vec2>& poly, const std::vector<Vec2>& normals) {
  bool inside = true;
  float depth = std::numeric_limits<float>::max();
  float outside = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Vec2 a = poly[i], e = poly[(i + 1) % poly.size()] - a;
    const float side = glm::dot(p - a, normals[i]);
    if (side > 0) inside = false;
    depth = std::min(depth, -side);
    const float t = std::clamp(glm::dot(p - a, e) / glm::dot(e, e), 0.0f, 1.0f);
    outside = std::min(outside, glm::length(p - (a + e * t)));
  }
  // Inside, the nearest edge line is the nearest boundary; outside, the nearest point may be a
  // corner, hence the clamped segments.
  return inside ? -depth : outside;
}

}  // namespace engine::render
