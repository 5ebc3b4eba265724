// ScriptedPointer: drives the primary pointer of an Input from a script (tests, headless play).
#pragma once

#include "engine/core/math.hpp"

namespace engine {

class Input;

/// Feeds the same door the window's event pump uses, so scripted play goes through the real
/// latching and routing. Each call takes effect at the next Input::BeginFrame; a Press and a
/// Release before one BeginFrame make a tap inside that frame.
class ScriptedPointer {
 public:
  explicit ScriptedPointer(Input& input) : input_(&input) {}

  void Press(Vec2 screenPoint);
  void MoveTo(Vec2 screenPoint);
  /// Releases where the pointer is.
  void Release();
  void Release(Vec2 screenPoint);
  void Tap(Vec2 screenPoint);

  Vec2 position() const { return position_; }
  bool held() const { return held_; }

 private:
  Input* input_;
  Vec2 position_{0, 0};
  bool held_ = false;
};

}  // namespace engine
