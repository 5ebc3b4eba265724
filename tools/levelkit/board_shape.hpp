// Board outlines for generated levels: the grid cells whose centres fall inside a shape.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/random.hpp"
#include "game/board/rules/grid_rules.hpp"

namespace game::levelkit {

enum class ShapeKind {
  Disk,
  Ellipse,
  Diamond,
  Heart,
  Ring,
  Hexagon,
  Cross,
  Squircle,
  Flower,
  Triangle,
  Hourglass,
  Rectangle,
  Bar,         // one row of cells
  Blob,        // a random union of disks
  MirrorBlob,  // the same, mirrored left to right
};

std::string_view ShapeName(ShapeKind kind);

struct ShapeRequest {
  ShapeKind kind = ShapeKind::Disk;
  int cells = 20;       // about this many cells
  float aspect = 1.0f;  // height over width; above 1 the shape is taller (suits a portrait screen)
};

/// The cells (within the 20 x 30 grid) of a connected board of about `plan.cells` cells in the
/// outline, measured in world space so that shapes look the same on every grid. Mirror-symmetric
/// outlines are centred on a line the grid itself is symmetric about, so they come out symmetric.
std::vector<GridPos> MakeShape(int style, const ShapeRequest& plan, engine::Random& rng);

/// The largest group of `cells` joined by neighbour rules of `style`.
std::vector<GridPos> LargestConnected(int style, const std::vector<GridPos>& cells);

}  // namespace game::levelkit
