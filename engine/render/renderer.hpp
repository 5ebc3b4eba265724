// Renderer: the interface the frame loop draws each frame through (GL or nothing at all).
#pragma once

#include <filesystem>

#include "engine/core/math.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/render_stats.hpp"
#include "engine/render/ui_draw_list.hpp"

namespace engine {
class Scene;
}

namespace engine::render {

/// One renderer per running game, reached by components through `services().renderer`.
class Renderer {
 public:
  virtual ~Renderer() = default;

  /// Draws every camera of the scene in increasing depth, then the interface on top.
  virtual void Render(Scene& scene, const UiDrawList& ui) = 0;
  /// Size of the surface drawn on, in pixels (not window points).
  virtual Vec2 drawableSize() const = 0;
  /// Writes the last rendered frame as a PNG; false (and a warning) when it cannot.
  virtual bool Screenshot(const std::filesystem::path& png) = 0;
  /// What the last Render cost.
  virtual RenderStats stats() const { return {}; }
  /// The GL context was lost (a browser takes it from a page in the background): every GPU
  /// object is forgotten and frames draw nothing until it comes back, when all are made anew.
  virtual void SetContextLost(bool /*lost*/) {}

  RenderSettings& settings() { return settings_; }
  const RenderSettings& settings() const { return settings_; }

 private:
  RenderSettings settings_;
};

}  // namespace engine::render
