#include "engine/platform/browser_audio.hpp"

#include <emscripten.h>

namespace engine::platform {
namespace {

// clang-format off
EM_JS(void, ResumeAudioOnFirstGestureJs, (), {
  // A touch counts as the player's gesture only when it ends; mousedown and keydown at once.
  var events = ['touchend', 'pointerup', 'mousedown', 'keydown'];
  function contexts() {
    var list = [];
    if (typeof AL !== 'undefined' && AL.contexts) {
      for (var id in AL.contexts) if (AL.contexts[id] && AL.contexts[id].audioCtx) list.push(AL.contexts[id].audioCtx);
    }
    return list;
  }
  function resume() {
    var all = contexts();
    var waiting = all.filter(function(c) { return c.state !== 'running'; });
    waiting.forEach(function(c) { c.resume(); });
    if (all.length > 0 && waiting.length === 0) {
      events.forEach(function(e) { document.removeEventListener(e, resume, true); });
    }
  }
  events.forEach(function(e) { document.addEventListener(e, resume, true); });
});
// clang-format on

}  // namespace

void ResumeAudioOnFirstGesture() { ResumeAudioOnFirstGestureJs(); }

}  // namespace engine::platform
