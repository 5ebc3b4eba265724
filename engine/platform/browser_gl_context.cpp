#include "engine/platform/browser_gl_context.hpp"

#include <emscripten.h>

namespace engine::platform {
namespace {

// clang-format off
EM_JS(void, WatchGlContextJs, (), {
  // changed: 0 nothing, 1 lost, 2 restored; lost: the context is gone now.
  var state = Module.gridlightGl = { lost: false, changed: 0, losses: 0, restores: 0 };
  Module.canvas.addEventListener("webglcontextlost", function(e) {
    // Without this the browser never restores the context.
    e.preventDefault();
    state.lost = true;
    state.losses++;
    state.changed = 1;
  }, false);
  Module.canvas.addEventListener("webglcontextrestored", function() {
    // The names of the lost context's objects are forgotten, so that deleting them later touches
    // nothing of the new one; and its extensions are enabled anew.
    ["buffers", "programs", "framebuffers", "renderbuffers", "textures", "shaders", "vaos", "queries",
     "samplers", "transformFeedbacks", "syncs"].forEach(function(name) {
      var table = GL[name];
      if (table) for (var i = 0; i < table.length; i++) table[i] = null;
    });
    if (GL.currentContext) {
      GL.currentContext.initExtensionsDone = false;
      GL.initExtensions(GL.currentContext);
    }
    state.lost = false;
    state.restores++;
    state.changed = 2;
  }, false);
});

EM_JS(int, TakeGlContextEventJs, (), {
  var state = Module.gridlightGl;
  if (!state) return 0;
  var changed = state.changed;
  state.changed = 0;
  return changed;
});
// clang-format on

}  // namespace

void WatchGlContext() { WatchGlContextJs(); }

GlContextEvent TakeGlContextEvent() {
  switch (TakeGlContextEventJs()) {
    case 1:
      return GlContextEvent::Lost;
    case 2:
      return GlContextEvent::Restored;
    default:
      return GlContextEvent::None;
  }
}

}  // namespace engine::platform
