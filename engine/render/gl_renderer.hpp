// GlRenderer: the OpenGL ES 3.0 renderer — cameras, lit and unlit meshes, sprites, text, particles, interface.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/gl_surface.hpp"
#include "engine/render/multisample_choice.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"

namespace engine {
class DataFolder;
class ResourceFolder;
}  // namespace engine

namespace engine::render {

struct GlRendererOptions {
  /// Multisampling per pixel, capped by the driver; 0 or 1 for none. Nearly free on a GPU; a
  /// software rasteriser (llvmpipe) spends most of a frame on it. kChooseSamples: see ChooseSamples.
  int samples = kChooseSamples;
};

/// Each frame: every active camera in increasing depth draws its viewport (clear, opaque
/// meshes and cutouts batched by mesh and texture, then blended ones back to front, then —
/// for the main camera — the world-space interface); then the screen-space interface on top.
/// Drawing goes to an offscreen framebuffer (multisampled 4x on a GPU, not on a software rasteriser,
/// by default) that is resolved and shown on the surface.
class GlRenderer : public Renderer {
 public:
  /// Uses the surface's context (made current here and at every frame). Fonts come from the
  /// resource folder; without them text draws nothing (an error is logged once).
  /// Throws std::runtime_error when the GL objects cannot be made. With a data folder (which must
  /// outlive the renderer) linked shader programs are kept there for the next run.
  GlRenderer(GlSurface& surface, const ResourceFolder& resources, const GlRendererOptions& options = {},
             const DataFolder* programCacheFolder = nullptr);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  void Render(Scene& scene, const UiDrawList& ui) override;
  Vec2 drawableSize() const override;
  bool Screenshot(const std::filesystem::path& png) override;
  RenderStats stats() const override;
  void SetContextLost(bool lost) override;

  /// The last rendered frame, rows from the top; nullptr before the first frame (or while the
  /// context is lost).
  std::shared_ptr<Texture> ReadBack();
  /// Samples per pixel of the frame (0 without multisampling).
  int samples() const;

 private:
  struct Impl;
  void Make();

  GlSurface& surface_;
  const ResourceFolder& resources_;
  GlRendererOptions options_;
  const DataFolder* programCacheFolder_;
  std::unique_ptr<Impl> impl_;  // none while the context is lost
};

}  // namespace engine::render
