// ScriptedPointer: pointer events fed by a script.
#include "engine/input/scripted_pointer.hpp"

#include "engine/input/input.hpp"

namespace engine {

void ScriptedPointer::Press(Vec2 p) {
  position_ = p;
  held_ = true;
  input_->FeedPointerDown(p);
}

void ScriptedPointer::MoveTo(Vec2 p) {
  position_ = p;
  input_->FeedPointerMove(p);
}

// Lifts at the point last given to Press, MoveTo or Release, or at (0, 0) before any.
void ScriptedPointer::Release() { Release(position_); }

void ScriptedPointer::Release(Vec2 p) {
  position_ = p;
  held_ = false;
  input_->FeedPointerUp(p);
}

// Both events are fed before control returns, so one BeginFrame latches them together.
void ScriptedPointer::Tap(Vec2 p) {
  Press(p);
  Release(p);
}

}  // namespace engine
