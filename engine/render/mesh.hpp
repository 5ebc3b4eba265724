// Mesh: triangles with per-vertex position, normal and texture coordinate, kept valid by construction.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine::render {

struct BevelOutline;

/// Triangles are wound clockwise seen from their front (outside), so in this left-handed world
/// cross(b - a, c - a) points out of the surface. The renderer culls back faces.
class Mesh {
 public:
  Mesh() = default;
  /// Throws std::invalid_argument when the arrays differ in length, the index count is not a
  /// multiple of 3, or an index is out of range.
  Mesh(std::vector<Vec3> positions, std::vector<Vec3> normals, std::vector<Vec2> uvs,
       std::vector<std::uint32_t> indices);

  /// Replaces the data (same checks) and marks the mesh changed so the renderer re-uploads it.
  void Set(std::vector<Vec3> positions, std::vector<Vec3> normals, std::vector<Vec2> uvs,
           std::vector<std::uint32_t> indices);

  const std::vector<Vec3>& positions() const { return positions_; }
  const std::vector<Vec3>& normals() const { return normals_; }
  const std::vector<Vec2>& uvs() const { return uvs_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  std::size_t vertexCount() const { return positions_.size(); }
  std::size_t triangleCount() const { return indices_.size() / 3; }
  Vec3 boundsMin() const { return min_; }
  Vec3 boundsMax() const { return max_; }
  std::uint64_t version() const { return version_; }

  std::string name;
  /// Set on a mesh of flat caps that stands for a rounded slab: the shader draws its bevel.
  std::shared_ptr<const BevelOutline> bevel;

 private:
  std::vector<Vec3> positions_;
  std::vector<Vec3> normals_;
  std::vector<Vec2> uvs_;
  std::vector<std::uint32_t> indices_;
  Vec3 min_{0, 0, 0};
  Vec3 max_{0, 0, 0};
  std::uint64_t version_ = 0;
};

}  // namespace engine::render
