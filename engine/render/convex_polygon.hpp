// Convex polygon helpers in the plane: edge normals, inward offsets and signed distance.
#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace engine::render {

Vec2 Centroid(const std::vector<Vec2>& poly);
/// Throws std::invalid_argument unless the polygon has 3 or more corners, none in a line, all
/// turning the same way.
void CheckConvex(const std::vector<Vec2>& poly);
/// Outward unit normal of each edge i (corner i to corner i + 1). Throws on two equal corners.
std::vector<Vec2> EdgeNormals(const std::vector<Vec2>& poly);
/// Every edge moved inward by d. Throws std::invalid_argument when an edge would turn round
/// (the polygon is too small for d).
std::vector<Vec2> Inset(const std::vector<Vec2>& poly, const std::vector<Vec2>& normals, float d);
/// Distance to the polygon's boundary, negative inside.
float SignedDistance(Vec2 p, const std::vector<Vec2>& poly, const std::vector<Vec2>& normals);

}  // namespace engine::render
