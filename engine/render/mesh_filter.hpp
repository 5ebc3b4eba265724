// MeshFilter: which mesh an object's MeshRenderer draws.
#pragma once

#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/shown.hpp"
#include "engine/render/mesh.hpp"

namespace engine::render {

class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  explicit MeshFilter(std::shared_ptr<const Mesh> m) : mesh(std::move(m)) {}

  /// Shared by every filter that holds it; objects sharing a mesh are drawn together.
  Shown<std::shared_ptr<const Mesh>> mesh;
};

}  // namespace engine::render
