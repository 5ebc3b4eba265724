// SdlGlSurface: an SDL window with an OpenGL ES 3.0 context (or desktop GL 3.3 core where ES is missing).
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/gl_surface.hpp"

struct SDL_Window;

namespace engine::render {

struct SurfaceOptions {
  int width = 540;  // window size in points
  int height = 960;
  std::string title = "gridlight";
  bool hidden = false;  // no visible window (screenshots, tests)
  bool resizable = true;
  bool vsync = true;  // where the driver offers it
  /// Prefer SDL's offscreen video driver (EGL without a display) unless SDL_VIDEODRIVER names one.
  bool offscreenDriver = false;
  /// Frames are copied onto the window; off where nobody will see them (a screenshot's window).
  bool present = true;
};

/// A GL driver does not survive running out of address space while it makes a context or
/// compiles its first shaders: under a tight limit (ulimit -v) Mesa's rasteriser and the LLVM under
/// it crash the process instead of failing. Below this much no context is attempted; the game
/// runs without drawing, as where there is no GL at all.
inline constexpr std::uint64_t kContextAddressSpace = std::uint64_t{1} << 30;

/// Why no context is attempted under an address-space limit of `limitBytes`; empty when it is
/// enough.
std::string ContextAddressSpaceProblem(std::uint64_t limitBytes);

/// Owns one reference on SDL's video subsystem, the window and the context.
class SdlGlSurface : public GlSurface {
 public:
  /// Throws std::runtime_error when no window or no GL 3 context can be made, and before trying
  /// when the process's address-space limit is too small for the driver to make one safely.
  explicit SdlGlSurface(const SurfaceOptions& options);
  ~SdlGlSurface() override;
  SdlGlSurface(const SdlGlSurface&) = delete;
  SdlGlSurface& operator=(const SdlGlSurface&) = delete;

  Vec2 drawableSize() const override;
  void MakeCurrent() override;
  bool isGles() const override { return gles_; }
  bool presents() const override { return present_; }

  /// Window size in points (SDL's event coordinates).
  Vec2 windowSize() const;
  void Swap();
  SDL_Window* window() const { return window_; }
  /// GL_VERSION and GL_RENDERER, for logs.
  std::string description() const;

 private:
  bool TryContext(const SurfaceOptions& options, bool gles);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool gles_ = true;
  bool present_ = true;
};

}  // namespace engine::render
