// Procedural meshes: the three bevelled cell prisms, a rounded panel, quad, plane and cube.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"

namespace engine::render {

/// Cell footprints lie in the x-z plane (the board's floor), centred on the origin; the prism's
/// thickness runs along y, centred on 0, so turning a cell over about x or z keeps it in place.
///
///   Square   1 x 1: x and z in [-0.5, 0.5]. Neighbours 1 apart along x and along z.
///   Hexagon  pointy-top, 1 across the flats (along x), 2/sqrt(3) = 1.1547 corner to corner
///            (along z). Neighbours in a row 1 apart along x; rows sqrt(3)/2 = 0.8660 apart
///            along z, every other row shifted by 0.5 along x.
///   Triangle side 1, apex toward +z, base toward -z, centred on its bounding box: base at
///            z = -sqrt(3)/4, apex at z = +sqrt(3)/4. Its neighbours along a row are the same
///            mesh turned 180 degrees about y, 0.5 along x; rows sqrt(3)/2 apart along z.
///
/// A prism is smaller than its cell by `gap` so that neighbours read as separate tiles.
enum class CellShape { Triangle = 3, Square = 4, Hexagon = 6 };

struct CellMeshOptions {
  float height = 0.5f;        // y from -height/2 to +height/2
  float gap = 0.06f;          // left between neighbours: each side is set in by gap/2
  float cornerRadius = 0.1f;  // rounding of the footprint's corners, seen from above
  float bevel = 0.08f;        // rounding of the top and bottom edges; at most cornerRadius and height/2
};

/// The corners of a whole cell (before the gap), as (x, z).
std::vector<Vec2> CellFootprint(CellShape shape);
/// (step between neighbours along a row in x, step between rows in z).
Vec2 CellSpacing(CellShape shape);

/// A new prism mesh. Build it once per shape and share it between cells: the renderer draws all
/// cells of one mesh together, whatever their materials' colours.
std::shared_ptr<Mesh> CellPrismMesh(CellShape shape, const CellMeshOptions& options = {});
/// Shared default prisms (CellMeshOptions{}), one per shape for the whole process.
std::shared_ptr<const Mesh> SharedCellPrism(CellShape shape);

/// The prism as BevelledSlabMesh builds it, with no bottom (a cell's stands inside its back
/// panel): the same look on about a third of the triangles, for the board's many cells.
std::shared_ptr<Mesh> BevelledCellPrismMesh(CellShape shape, const CellMeshOptions& options = {});
/// Shared default bevelled prisms, one per shape for the whole process.
std::shared_ptr<const Mesh> SharedBevelledCellPrism(CellShape shape);

/// A slab over any convex footprint (x, z): thickness along y centred on 0, corners rounded by
/// `cornerRadius` seen from above, top and bottom edges rounded by `bevel`. Normals are smooth
/// over the rounded parts; texture coordinates map the footprint's bounding box onto 0..1
/// (u along x, v along z). Throws std::invalid_argument for a footprint that is not convex
/// or too small for its rounding.
std::shared_ptr<Mesh> RoundedSlabMesh(const std::vector<Vec2>& footprint, float height, float cornerRadius,
                                      float bevel);
/// Which faces of a BevelledSlabMesh there are.
struct SlabFaces {
  bool bottom = true;  // none for a slab whose bottom is never seen
  /// A convex polygon of as many corners as the footprint, in order, inside the rounded outline,
  /// left out of the top: the part of a panel that something always covers. Only without bevel.
  const std::vector<Vec2>* topHole = nullptr;
};

/// The same slab on few triangles, for drawing many: each cap the core and a band round it to
/// the rounded outline, the wall straight round that outline, and the rounding of the top and
/// bottom edges left to the mesh shader, which shades it per pixel from the offset from the core
/// that the caps' texture coordinates carry (so the mesh takes no texture) and the mesh's
/// BevelOutline. A bevel of 0 makes a plain slab: flat caps, sharp edges, no outline. Its
/// silhouette is the rounded slab's but for the bevel's own edge. Throws as RoundedSlabMesh, and
/// for more than kMaxBevelCorners corners or a hole that does not fit.
std::shared_ptr<Mesh> BevelledSlabMesh(const std::vector<Vec2>& footprint, float height, float cornerRadius,
                                       float bevel, const SlabFaces& faces = {});
/// A rounded rectangular slab: `size` along x and z, `thickness` along y.
std::shared_ptr<Mesh> PanelMesh(Vec2 size, float thickness = 0.1f, float cornerRadius = 0.15f);

/// 1 x 1 in the x-y plane, centred, facing -z (toward a camera that looks along +z).
std::shared_ptr<Mesh> QuadMesh();
std::shared_ptr<const Mesh> SharedQuad();
/// size x size in the x-z plane, centred, facing +y.
std::shared_ptr<Mesh> PlaneMesh(float size = 10);
/// 1 x 1 x 1, centred, flat faces.
std::shared_ptr<Mesh> CubeMesh();

}  // namespace engine::render
