// SdlInputBridge: the event translation.
#include "engine/platform/sdl_input_bridge.hpp"

#include <SDL_touch.h>

namespace engine::platform {

// A size with a zero side is dropped and the previous one kept, so ToScreen never divides by zero.
void SdlInputBridge::SetSizes(Vec2 windowPoints, Vec2 drawablePixels) {
  if (windowPoints.x > 0 && windowPoints.y > 0) window_ = windowPoints;
  if (drawablePixels.x > 0 && drawablePixels.y > 0) drawable_ = drawablePixels;
}

// Example: with a 540x960 window and a 1080x1920 drawable the scale is 2, so point (100, 200)
// becomes (200, 1920 - 400) = (200, 1520).
Vec2 SdlInputBridge::ToScreen(float x, float y) const {
  const Vec2 scale = drawable_ / window_;
  return {x * scale.x, drawable_.y - y * scale.y};
}

Key SdlInputBridge::KeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_w:
      return Key::W;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_SPACE:
      return Key::Space;
    default:
      return Key::Other;
  }
}

// Ends a held press at the last known position, since a focus event carries none. Clearing both
// holders makes Feed ignore the real release if it arrives later, so Input gets one up for each
// down.
void SdlInputBridge::Release(Input& input) {
  if (!mouseHeld_ && !finger_) return;
  mouseHeld_ = false;
  finger_.reset();
  input.FeedPointerUp(last_);
}

bool SdlInputBridge::Feed(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) break;
      mouseHeld_ = true;
      last_ = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      input.FeedPointerDown(last_);
      break;
    case SDL_MOUSEBUTTONUP:
      // A release counts only if its press was taken; one whose press was ignored because a finger
      // held the pointer is dropped here.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_) break;
      mouseHeld_ = false;
      last_ = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      input.FeedPointerUp(last_);
      break;
    case SDL_MOUSEMOTION:
      // Motion passes without a button held, so hovering moves the pointer, but not while a finger
      // owns it.
      if (e.motion.which == SDL_TOUCH_MOUSEID || finger_) break;
      last_ = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      input.FeedPointerMove(last_);
      break;
    case SDL_FINGERDOWN:
      if (finger_ || mouseHeld_) break;
      finger_ = e.tfinger.fingerId;
      // SDL gives finger positions as 0..1 of the window. They are turned into window points
      // first, as ToScreen expects: 0.5 across a 540-point window is 270.
      last_ = ToScreen(e.tfinger.x * window_.x, e.tfinger.y * window_.y);
      input.FeedPointerDown(last_);
      break;
    case SDL_FINGERMOTION:
      // Only the finger that started the press may move or end it; further fingers are ignored.
      if (!finger_ || *finger_ != e.tfinger.fingerId) break;
      last_ = ToScreen(e.tfinger.x * window_.x, e.tfinger.y * window_.y);
      input.FeedPointerMove(last_);
      break;
    case SDL_FINGERUP:
      if (!finger_ || *finger_ != e.tfinger.fingerId) break;
      finger_.reset();
      last_ = ToScreen(e.tfinger.x * window_.x, e.tfinger.y * window_.y);
      input.FeedPointerUp(last_);
      break;
    case SDL_KEYDOWN:
      // Auto-repeat is dropped, so a held key gives a single key-down.
      if (!e.key.repeat) input.FeedKeyDown(KeyOf(e.key.keysym.sym));
      break;
    case SDL_KEYUP:
      input.FeedKeyUp(KeyOf(e.key.keysym.sym));
      break;
    case SDL_TEXTINPUT:
      input.FeedText(e.text.text);
      break;
    case SDL_WINDOWEVENT:
      // A press that loses the window would otherwise never end.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Release(input);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace engine::platform
