// MeshRenderer: the copy-on-first-use of its material.
#include "engine/render/mesh_renderer.hpp"

namespace engine::render {

const std::shared_ptr<Material>& MeshRenderer::material() {
  if (!ownsMaterial_) {
    material_ = material_ ? material_->Clone() : std::make_shared<Material>();
    ownsMaterial_ = true;
  }
  return material_;
}

}  // namespace engine::render
