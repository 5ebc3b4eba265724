#include "engine/platform/browser_text_input.hpp"

#include <emscripten.h>

#include <cstdlib>

#include "engine/input/input.hpp"

namespace engine::platform {
namespace {

// clang-format off
EM_JS(void, WatchBrowserTypingJs, (), {
  var field = document.getElementById("keyboard");
  // ops: typed text, and keys ({ key: 1 } Backspace, 2 Enter, 3 the keyboard closed), in order;
  // shown: the text the field holds as last seen (what an edit is measured against); ours: a
  // focus change the game asked for.
  var state = Module.gridlightTyping = { field: field, ops: [], shown: "", composing: false, active: false, ours: false };
  if (!field) return;
  function push(op) {
    var last = state.ops[state.ops.length - 1];
    if (typeof op === "string" && typeof last === "string") state.ops[state.ops.length - 1] = last + op;
    else state.ops.push(op);
  }
  // The edit from what was shown to what the field holds now, as Backspaces and typed text (the
  // game's caret is at the end).
  function edited() {
    if (state.composing) return;
    var before = Array.from(state.shown), after = Array.from(field.value), same = 0;
    while (same < before.length && same < after.length && before[same] === after[same]) same++;
    for (var i = same; i < before.length; i++) push({ key: 1 });
    if (same < after.length) push(after.slice(same).join(""));
    state.shown = field.value;
  }
  field.addEventListener("input", edited);
  field.addEventListener("compositionstart", function() { state.composing = true; });
  field.addEventListener("compositionend", function() { state.composing = false; edited(); });
  // Keys typed here are this field's: the game's own key handling (on the window) must not see
  // them again; Enter is the keyboard's done key.
  ["keydown", "keypress", "keyup"].forEach(function(type) {
    field.addEventListener(type, function(e) {
      e.stopPropagation();
      if (type === "keydown" && (e.key === "Enter" || e.keyCode === 13) && !e.isComposing) {
        e.preventDefault();
        edited();
        push({ key: 2 });
      }
    });
  });
  function closed() {
    if (state.ours || !state.active) return;
    edited();
    push({ key: 3 });
  }
  field.addEventListener("blur", closed);
  // Some browsers open the keyboard only for a focus inside the touch's own handler: a touch
  // while the game's field wants text focuses the stand-in there and then.
  document.addEventListener("touchend", function() {
    if (state.active && document.activeElement !== field) field.focus({ preventScroll: true });
  }, true);
  // A phone's keyboard may close without the field losing focus: the visible height comes back.
  if (window.visualViewport) {
    var smallest = Infinity;
    visualViewport.addEventListener("resize", function() {
      if (!state.active || document.activeElement !== field) { smallest = Infinity; return; }
      smallest = Math.min(smallest, visualViewport.height);
      if (smallest < window.innerHeight * 0.85 && visualViewport.height > window.innerHeight * 0.95) {
        smallest = Infinity;
        closed();
      }
    });
  }
});

// The typed text at the front of the queue ("" for none), taken off it.
EM_JS(char*, TakeTypedTextJs, (), {
  var state = Module.gridlightTyping;
  if (!state || typeof state.ops[0] !== "string") return 0;
  return allocateUTF8(state.ops.shift());
});

// The key at the front of the queue, taken off it: 1 Backspace, 2 Enter, 3 keyboard closed.
EM_JS(int, TakeTypedKeyJs, (), {
  var state = Module.gridlightTyping;
  if (!state || state.ops.length === 0 || typeof state.ops[0] === "string") return 0;
  return state.ops.shift().key;
});

EM_JS(void, ShowBrowserTypingJs, (int active, const char* textPtr), {
  var state = Module.gridlightTyping;
  if (!state || !state.field) return;
  var field = state.field;
  var text = UTF8ToString(textPtr);
  if (!active) {
    state.active = false;
    state.ops = [];
    if (document.activeElement === field) {
      state.ours = true;
      field.blur();
      state.ours = false;
    }
    return;
  }
  // The game's rules (length, refused characters) decide the text: the field shows what they
  // left once everything typed has reached the game.
  if (!state.composing && state.ops.length === 0 && field.value !== text) {
    field.value = text;
    state.shown = text;
  }
  if (!state.active) {
    state.active = true;
    field.value = text;
    state.shown = text;
  }
  if (document.activeElement !== field) {
    state.ours = true;
    field.focus({ preventScroll: true });
    state.ours = false;
  }
});
// clang-format on

}  // namespace

void WatchBrowserTyping() { WatchBrowserTypingJs(); }

bool FeedBrowserTyping(Input& input) {
  if (char* text = TakeTypedTextJs()) {
    input.FeedText(text);
    std::free(text);
  }
  switch (TakeTypedKeyJs()) {
    case 1:
      input.FeedKeyDown(Key::Backspace);
      input.FeedKeyUp(Key::Backspace);
      return false;
    case 2:
      input.FeedKeyDown(Key::Return);
      input.FeedKeyUp(Key::Return);
      return false;
    case 3:
      return true;
    default:
      return false;
  }
}

void ShowBrowserTyping(bool active, const std::string& text) { ShowBrowserTypingJs(active ? 1 : 0, text.c_str()); }

}  // namespace engine::platform
