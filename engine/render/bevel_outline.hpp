// BevelOutline: the rounded slab that a mesh of flat caps stands for, its rounded edges shaded per pixel.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"

namespace engine::render {

/// A slab whose footprint is the convex `core` (x, z) grown by `radius`, with its top and bottom
/// edges rounded by `bevel`. The mesh shader draws a cap only inside that rounded outline and
/// turns its normal over the bevel's band, so a cap of a few triangles looks as the rings of a
/// rounded slab do (BevelledSlabMesh makes such meshes).
struct BevelOutline {
  std::vector<Vec2> core;
  std::vector<Vec2> normals;  // outward unit normal of each core edge (corner i to i + 1)
  float radius = 0;
  float bevel = 0;  // at most radius
};

/// Corners the shader takes; the cells' footprints have at most six.
inline constexpr std::size_t kMaxBevelCorners = 8;

/// The shading normal (local, unit) at `position` on a face whose own normal is `faceNormal`:
/// on a cap (|faceNormal.y| > 0.5) the rounded edge's normal, and none outside the rounded
/// outline (that part of the cap is not drawn); on the wall the face's own. The mesh shader
/// computes the same.
std::optional<Vec3> BevelNormal(const BevelOutline& outline, Vec3 position, Vec3 faceNormal);

}  // namespace engine::render
