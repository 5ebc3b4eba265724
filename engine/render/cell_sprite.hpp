// Cell face sprites: the footprint of each cell prism as a picture, for back panels that match the cells.
#pragma once

#include <memory>

#include "engine/render/mesh_shapes.hpp"
#include "engine/render/sprite.hpp"

namespace engine::render {

/// A white picture of the cell's footprint, set in by the gap and rounded like the prism's
/// corners, with smooth edges; tint it with the renderer's colour. Sized in world units like the
/// prism (pixelsPerUnit pixels per unit), its pivot on the cell's centre. The picture's x is the
/// cell's x and its y the cell's z, so a SpriteRenderer under the cell turned (90, 0, 0) lies
/// on the footprint (triangles: apex toward +z).
std::shared_ptr<Sprite> CellFaceSprite(CellShape shape, const CellMeshOptions& options = {}, int pixelsPerUnit = 128);

}  // namespace engine::render
