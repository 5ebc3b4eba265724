// Window: the game's SDL window with its GL context, event pump and text-input switch.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/sdl_input_bridge.hpp"
#include "engine/render/gl_surface.hpp"

namespace engine::render {
class SdlGlSurface;
}

namespace engine::platform {

struct WindowOptions {
  int width = 540;  // points; portrait like a phone
  int height = 960;
  std::string title = "gridlight";
  /// No visible window: SDL's offscreen driver (EGL, no display needed) unless SDL_VIDEODRIVER
  /// names another, in which case a hidden window of that driver. Frames are not copied onto it.
  bool offscreen = false;
  bool vsync = true;
  bool resizable = true;
};

/// Resizable and high-DPI aware: everything the renderer and the pointer use is in drawable
/// pixels. The context is OpenGL ES 3.0, or desktop OpenGL 3.3 core where ES is unavailable.
class Window : public render::GlSurface {
 public:
  /// Throws std::runtime_error when no window or no GL context can be made.
  explicit Window(const WindowOptions& options = {});
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Feeds every pending event to `input` (and its screen size). False once quitting was asked for.
  /// Every event bumps the change stamp: input, and a window resized, exposed or shown again,
  /// are reasons to draw.
  bool PollEvents(Input& input);
  /// Sleeps until an event is pending or `milliseconds` have passed (leaves the event queued).
  void WaitForEvent(int milliseconds);
  void Swap();
  /// On while an input field wants typed text (SDL then sends text events, and may show a keyboard).
  void SetTextInputActive(bool active);
  bool textInputActive() const { return textInput_; }

  Vec2 drawableSize() const override;
  void MakeCurrent() override;
  bool isGles() const override;
  bool presents() const override;
  Vec2 windowSize() const;
  /// Resizes the window (in points), as the user dragging its edge would.
  void SetSize(int width, int height);
  /// GL version and renderer, for the log.
  std::string description() const;

 private:
  std::unique_ptr<render::SdlGlSurface> surface_;
  SdlInputBridge bridge_;
  bool textInput_ = false;
};

}  // namespace engine::platform
