// MeshDraw: one object to draw with the instanced mesh pass, its batch key, and the orders the passes sort by.
#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/gpu_cache.hpp"
#include "engine/render/material.hpp"

namespace engine::render {

/// Everything that must be equal for two objects to share one instanced draw. Colours, model
/// matrices and texture offset/scale travel per instance, so cells with their own material
/// copies still batch.
struct MeshKey {
  const GpuMesh* mesh = nullptr;
  GLuint texture = 0;
  Shading shading = Shading::Lit;
  RenderMode mode = RenderMode::Opaque;
  bool twoSided = false;
  bool mirrored = false;  // negative scale: the winding flips
  float specular = 0;
  friend bool operator==(const MeshKey&, const MeshKey&) = default;
};

struct MeshDraw {
  MeshKey key;
  Mat4 model{1};
  Color color = Color::White();
  Vec4 uvTransform{1, 1, 0, 0};  // scale u, scale v, offset u, offset v
  float depth = 0;               // along the camera's forward, for back-to-front order
  int order = 0;                 // sorting order of transparent renderers
};

/// A blended draw that adds nothing to any pixel: its colour puts less than half an 8-bit step
/// into the picture (exactly nothing for lit ones, whose light may brighten), or its model
/// squashes its mesh's box to a line or a point. Opaque and cutout draws are never faint.
bool LeavesNothingVisible(const MeshDraw& d);

/// Opaque draws: equal keys next to each other (one instanced draw each), nearest first within a
/// key, and the keys' runs by their nearest draw, opaque ones before cutouts.
void SortOpaque(std::vector<MeshDraw>& draws);
/// Transparent draws: by sorting order, then farthest first; equal places keep their order.
void SortTransparent(std::vector<MeshDraw>& draws);
/// Transparent draws in that order, each moved forward to join the last run of its key when
/// nothing drawn in between can touch the same pixels on screen (seen through `viewProjection`):
/// blending then gives the same picture in fewer draws. The numbers on a board, one texture per
/// number, interleave by depth but never overlap.
void GroupTransparent(std::vector<MeshDraw>& draws, const Mat4& viewProjection);
/// Number of instanced draws `draws` costs as it stands (runs of equal keys).
int CountBatches(const std::vector<MeshDraw>& draws);

}  // namespace engine::render
