#include "engine/platform/browser_loop.hpp"

#include <emscripten.h>

#include <utility>

#include "engine/platform/browser_gl_context.hpp"
#include "engine/platform/browser_text_input.hpp"
#include "engine/platform/runtime.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine::platform {
namespace {

struct LoopState {
  std::function<Runtime*()> runtime;
  double lastMs = -1;  // the first frame runs at zero delta
  bool shown = false;  // a frame has reached the canvas
};

// clang-format off
EM_JS(void, FirstFrameShownJs, (), {
  if (Module.onFirstFrame) Module.onFirstFrame();
});
// clang-format on

LoopState& State() {
  static LoopState state;
  return state;
}

void OneFrame() {
  LoopState& s = State();
  Runtime* rt = s.runtime();
  if (!rt) return;
  if (rt->window() && !rt->window()->PollEvents(rt->input())) rt->RequestQuit();
  if (rt->quitRequested()) {
    emscripten_cancel_main_loop();
    return;
  }
  // The game goes on without a context; its frames are drawn again once it is back.
  switch (TakeGlContextEvent()) {
    case GlContextEvent::Lost:
      rt->renderer().SetContextLost(true);
      break;
    case GlContextEvent::Restored:
      rt->renderer().SetContextLost(true);  // lost and back since the last frame
      rt->renderer().SetContextLost(false);
      rt->ForgetPicture();  // the canvas was cleared with the context
      break;
    case GlContextEvent::None:
      break;
  }
  // The phone keyboard's typing; closing it leaves the field as a press elsewhere does.
  if (FeedBrowserTyping(rt->input())) rt->ui().SetSelected(nullptr);
  const double now = emscripten_get_now();
  const double dt = s.lastMs < 0 ? 0.0 : (now - s.lastMs) / 1000.0;
  s.lastMs = now;
  rt->Frame(dt);
  const auto* field = dynamic_cast<const ui::InputField*>(rt->ui().selected());
  const bool typing = field && field->isFocused();
  ShowBrowserTyping(typing, typing ? field->text() : std::string());
  // A frame that drew nothing leaves the canvas as it is: the browser shows the last picture.
  if (!rt->window() || !rt->lastFrameDrawn()) return;
  rt->window()->Swap();
  if (!s.shown) {
    s.shown = true;
    FirstFrameShownJs();
  }
}

}  // namespace

void RunBrowserLoop(std::function<Runtime*()> runtime) {
  State().runtime = std::move(runtime);
  WatchGlContext();
  WatchBrowserTyping();
  // 0 frames per second: the browser's own pace (requestAnimationFrame). No simulated infinite
  // loop: the caller's main returns and its statics stay alive.
  emscripten_set_main_loop(OneFrame, 0, 0);
}

}  // namespace engine::platform
