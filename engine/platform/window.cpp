// Window: start-up, the event pump and text input.
#include "engine/platform/window.hpp"

#include <SDL.h>

#include "engine/core/change_stamp.hpp"
#include "engine/render/sdl_gl_surface.hpp"

namespace engine::platform {

// Owns the SDL window through its GL surface and turns SDL's event queue into engine input.
// Creation comes first, then each PollEvents drains the queue through the bridge, while the size,
// swap and context calls forward to the surface.
Window::Window(const WindowOptions& o) {
  render::SurfaceOptions s;
  s.width = o.width;
  s.height = o.height;
  s.title = o.title;
  s.hidden = o.offscreen;
  s.offscreenDriver = o.offscreen;
  s.present = !o.offscreen;
  s.vsync = o.vsync;
  s.resizable = o.resizable;
  surface_ = std::make_unique<render::SdlGlSurface>(s);
  // SDL starts with text input on where it has a keyboard; only an input field wants it.
  SDL_StopTextInput();
  // The bridge takes touches as touches; without SDL's mouse copies a finger is not reported
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

Window::~Window() {
  if (textInput_) SDL_StopTextInput();
}

bool Window::PollEvents(Input& input) {
  bridge_.SetSizes(windowSize(), drawableSize());
  bool running = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    ChangeStamp::Bump();
    // Pointer events queued behind a resize must be converted with the new sizes.
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
      bridge_.SetSizes(windowSize(), drawableSize());
    // A quit request does not end the loop, so the events behind it still reach the input.
    if (!bridge_.Feed(e, input)) running = false;
  }
  input.SetScreenSize(drawableSize());
  return running;
}

void Window::WaitForEvent(int milliseconds) {
  // SDL takes a negative timeout as waiting without limit, so zero and below return at once.
  if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
}

void Window::Swap() { surface_->Swap(); }

void Window::SetTextInputActive(bool active) {
  // Repeated requests stop here, and the flag tells the destructor whether text input is still on.
  if (active == textInput_) return;
  textInput_ = active;
  if (active)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

Vec2 Window::drawableSize() const { return surface_->drawableSize(); }
void Window::MakeCurrent() { surface_->MakeCurrent(); }
bool Window::isGles() const { return surface_->isGles(); }
bool Window::presents() const { return surface_->presents(); }
Vec2 Window::windowSize() const { return surface_->windowSize(); }
void Window::SetSize(int width, int height) { SDL_SetWindowSize(surface_->window(), width, height); }
std::string Window::description() const { return surface_->description(); }

}  // namespace engine::platform
