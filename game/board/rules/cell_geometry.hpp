// Where a cell of each grid style sits on the board plane, so that neighbours share an edge.
#pragma once

#include "engine/core/math.hpp"
#include "game/board/rules/grid_rules.hpp"

namespace game {

/// Boards lie in the x-z plane (y up), seen from above: grid x runs toward +x, grid y toward -z
/// (down the screen). Sizes are world units; a cell mesh is modelled at this size, centred on its
/// origin, its top face at y = 0.
///
/// Squares: side kSquareSide, one cell per unit step.
/// Hexagons (pointy top): kHexWidth across the flats along x; rows kHexRowPitch apart; odd rows
///   sit half a cell toward lower x.
/// Triangles: side kTriangleSide. A strip of fixed x runs along world x with triangles
///   alternately pointing toward +z (x + y even: the base, and the third neighbour, lie toward
///   strip x + 1, further down) and toward -z (x + y odd), half a side apart. The mesh points
///   toward +z at a yaw of 0 and is centred on its bounding box, so both orientations of a strip
///   share one z; a cell pointing the other way has a BlockRotation of 180.
/// These match the cell prisms the renderer builds (engine/render/mesh_shapes.hpp).
inline constexpr float kSquareSide = 1.0f;
inline constexpr float kHexWidth = 1.0f;
inline constexpr float kHexRowPitch = 0.8660254f;  // kHexWidth * sqrt(3) / 2
inline constexpr float kTriangleSide = 1.0f;
inline constexpr float kTriangleHeight = 0.8660254f;  // kTriangleSide * sqrt(3) / 2

/// The centre of the cell at `p` on a board of `style` (of its bounding box for triangles), and its yaw.
struct CellPlacement {
  engine::Vec3 position;
  float yaw = 0;
};
CellPlacement PlaceCell(int style, GridPos p);

/// The farthest apart two neighbours' centres lie, for checking files: squares kSquareSide,
/// hexagons kHexWidth, triangles kTriangleHeight (across a base; along a strip they are half a
/// side apart).
float NeighbourDistance(int style);

}  // namespace game
