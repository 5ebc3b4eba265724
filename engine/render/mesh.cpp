// Mesh: validation and bounds.
#include "engine/render/mesh.hpp"

#include <stdexcept>

#include "engine/core/change_stamp.hpp"

namespace engine::render {

// Checks triangle data, takes it over and derives its bounds; construction goes through Set(), so
// both obey the same rules.
Mesh::Mesh(std::vector<Vec3> positions, std::vector<Vec3> normals, std::vector<Vec2> uvs,
           std::vector<std::uint32_t> indices) {
  Set(std::move(positions), std::move(normals), std::move(uvs), std::move(indices));
}

// Every check comes before the first move into a member, so a throw leaves the mesh with its old
// data, bounds and version.
void Mesh::Set(std::vector<Vec3> positions, std::vector<Vec3> normals, std::vector<Vec2> uvs,
               std::vector<std::uint32_t> indices) {
  if (normals.size() != positions.size() || uvs.size() != positions.size())
    throw std::invalid_argument("mesh arrays differ in length: " + std::to_string(positions.size()) + " positions, " +
                                std::to_string(normals.size()) + " normals, " + std::to_string(uvs.size()) + " uvs");
  if (indices.size() % 3 != 0) throw std::invalid_argument("mesh index count is not a multiple of 3");
  for (std::uint32_t i : indices)
    if (i >= positions.size())
      throw std::invalid_argument("mesh index " + std::to_string(i) + " out of range of " +
                                  std::to_string(positions.size()) + " vertices");
  positions_ = std::move(positions);
  normals_ = std::move(normals);
  uvs_ = std::move(uvs);
  indices_ = std::move(indices);
  // Seeding with the first position keeps the origin out of the box; a mesh without positions gets
  // a zero box.
  min_ = max_ = positions_.empty() ? Vec3(0) : positions_.front();
  for (const Vec3& p : positions_) {
    min_ = glm::min(min_, p);
    max_ = glm::max(max_, p);
  }
  // GpuCache compares this number with the one it uploaded, so it must rise with each replacement;
  // a mesh built with data starts at 1.
  ++version_;
  ChangeStamp::Bump();
}

}  // namespace engine::render
