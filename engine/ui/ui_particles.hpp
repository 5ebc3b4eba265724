// UiParticles: the particles of the ParticleSystem on the same object, drawn inside its canvas.
#pragma once

#include "engine/ui/graphic.hpp"

namespace engine::render {
class ParticleSystem;
}

namespace engine::ui {

/// Draws each particle as a square of its size in the canvas's order (over what comes before
/// the object, under what comes after), clipped and faded like any graphic, and takes those
/// particles out of the world's pass. Local-space particles live in the object's canvas units;
/// world-space ones where they were emitted (screen pixels on a screen canvas). Never takes the
/// pointer.
class UiParticles : public Graphic {
 public:
  UiParticles() : Graphic(false) {}

  void AppendDrawItems(const GraphicContext& context, std::vector<render::UiDrawItem>& out) const override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  render::ParticleSystem* System() const;
};

}  // namespace engine::ui
