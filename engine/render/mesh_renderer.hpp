// MeshRenderer: draws its object's MeshFilter mesh with a shared material or with its own copy of it.
#pragma once

#include <memory>

#include "engine/core/change_stamp.hpp"
#include "engine/core/component.hpp"
#include "engine/core/shown.hpp"
#include "engine/render/material.hpp"

namespace engine::render {

/// Draws while enabled and its object is active in the hierarchy.
///
/// sharedMaterial() is the material as assigned, possibly used by many renderers: changing it
/// changes all of them. material() gives this renderer its own copy of the shared material on
/// first use (a new default material when none is assigned) and returns that copy from then on;
/// sharedMaterial() then returns the copy too.
class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Material> m) : material_(std::move(m)) {}

  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    ownsMaterial_ = false;
    ChangeStamp::Bump();
  }
  const std::shared_ptr<Material>& material();
  /// Assigns `m` as this renderer's own material (material() returns it without copying).
  void SetMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    ownsMaterial_ = true;
    ChangeStamp::Bump();
  }
  bool hasOwnMaterial() const { return ownsMaterial_; }

  /// Transparent materials only: drawn in increasing order, then back to front.
  Shown<int> sortingOrder = 0;

 private:
  std::shared_ptr<Material> material_;
  bool ownsMaterial_ = false;
};

}  // namespace engine::render
