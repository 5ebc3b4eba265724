// BevelOutline: the rounded slab that a mesh of flat caps stands for, its rounded edges shaded per pixel.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.hpp"

namespace engine::render {

/// A slab whose footprint is the convex `core` (x, z) grown by `radius`, with its top and bottom
/// edges rounded by `bevel`. On its flat caps the mesh shader turns the normal over the bevel's
/// band, so a cap of a few triangles looks as the rings of a rounded slab do (BevelledSlabMesh
/// makes such meshes).
struct BevelOutline {
  std::vector<Vec2> core;
  std::vector<Vec2> normals;  // outward unit normal of each core edge (corner i to i + 1)
  float radius = 0;
  float bevel = 0;  // at most radius
};

/// Corners a bevelled footprint may have; the cells' have at most six.
inline constexpr std::size_t kMaxBevelCorners = 8;

/// From the nearest point of the core to `p` (x, z), zero inside the core: what a cap's vertices
/// carry, linear over each of its triangles.
Vec2 OffsetFromCore(const BevelOutline& outline, Vec2 p);

/// The shading normal (local, unit) of a cap (the top, or the bottom) at a point that lies
/// `offset` from the core: level inside the bevel's band, turning outward across it as a
/// quarter circle does, outward at the outline and beyond. The mesh shader computes the same.
Vec3 CapNormal(const BevelOutline& outline, Vec2 offset, bool top);

}  // namespace engine::render
