// SdlInputBridge: SDL events to the engine's Input — mouse and first touch as the pointer, keys, typed text.
#pragma once

#include <SDL_events.h>

#include <optional>

#include "engine/core/math.hpp"
#include "engine/input/input.hpp"

namespace engine::platform {

/// Pointer positions are converted from SDL's window points (y down) to drawable pixels with y up.
/// The primary pointer is the left mouse button or the first finger down; while one holds it,
/// the other is ignored. Touch-emulated mouse events are ignored (touches arrive as touches).
class SdlInputBridge {
 public:
  /// Window size in points (SDL's mouse coordinates) and the drawable size in pixels.
  void SetSizes(Vec2 windowPoints, Vec2 drawablePixels);
  /// Feeds one event to `input`. Returns false for a request to quit.
  bool Feed(const SDL_Event& event, Input& input);

  /// W, Escape, Backspace, Return (and keypad Enter), Tab, Left, Right, Space; Other for the rest.
  static Key KeyOf(SDL_Keycode key);
  /// Window point (y down) to screen pixel (y up).
  Vec2 ToScreen(float x, float y) const;

 private:
  void Release(Input& input);

  Vec2 window_{540, 960};
  Vec2 drawable_{540, 960};
  Vec2 last_{0, 0};
  bool mouseHeld_ = false;
  std::optional<SDL_FingerID> finger_;
};

}  // namespace engine::platform
