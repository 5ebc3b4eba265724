// Input: the primary pointer (left mouse button or first touch) and keys, latched once per frame.
#pragma once

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

enum class Key { W, Escape, Backspace, Return, Tab, Left, Right, Space, Other };

/// Events are fed at any time (by the window's event pump or by a script) and take effect at
/// BeginFrame, which the frame loop calls once per frame before the fixed steps; every query in
/// that frame, in every fixed step, sees the same values.
///
///   frame   fed            held  down  up
///   n       press          yes   yes   no
///   n+1     -              yes   no    no
///   n+2     release        no    no    yes
///   m       press+release  no    yes   yes   (both edges inside one frame)
///
/// A fixed step sees a key press or a pointer edge of any frame since the last fixed step: at a
/// frame rate above the fixed rate many frames run no fixed step, and their presses would be
/// lost to it. Each is seen by one fixed step (the first), then cleared; queries outside fixed
/// steps keep the per-frame values.
class Input {
 public:
  // Feeding. Positions are screen pixels from the bottom-left.
  void FeedPointerDown(Vec2 screenPos);
  void FeedPointerUp(Vec2 screenPos);
  void FeedPointerMove(Vec2 screenPos);
  void FeedKeyDown(Key key);
  void FeedKeyUp(Key key);
  void FeedText(const std::string& utf8);
  void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }

  /// Latches what was fed since the last call.
  void BeginFrame();
  /// Bracket each fixed step: inside, the edge queries answer for the fixed step; at its end
  /// what it saw is cleared.
  void BeginFixedStep() { inFixedStep_ = true; }
  void EndFixedStep();

  // Queries for this frame (button 0 is the primary pointer; others read false).
  bool GetMouseButton(int button) const { return button == 0 && held_; }
  bool GetMouseButtonDown(int button) const { return button == 0 && (inFixedStep_ ? fixed_.down : down_); }
  bool GetMouseButtonUp(int button) const { return button == 0 && (inFixedStep_ ? fixed_.up : up_); }
  /// z is always 0.
  Vec3 mousePosition() const { return {position_.x, position_.y, 0}; }
  bool GetKeyDown(Key key) const { return (inFixedStep_ ? fixed_.keysDown : keysDown_).contains(key); }
  bool GetKey(Key key) const { return keysHeld_.contains(key); }
  /// Text typed this frame (UTF-8).
  const std::string& inputString() const { return text_; }
  Vec2 screenSize() const { return screenSize_; }

 private:
  struct Pending {
    bool pressed = false;
    bool released = false;
    bool heldAtEnd = false;
    bool moved = false;
    Vec2 position{0, 0};
    // In the order fed: a release and a new press of one key inside one frame are a press.
    std::vector<std::pair<Key, bool>> keyEvents;  // (key, down)
    std::string text;
  };
  Pending pending_;
  bool rawHeld_ = false;  // the pointer's state as last fed
  bool held_ = false, down_ = false, up_ = false;
  Vec2 position_{0, 0};
  Vec2 screenSize_{540, 960};
  std::unordered_set<Key> keysDown_, keysHeld_;
  std::string text_;
  /// The edges of the frames since the last fixed step.
  struct Unseen {
    bool down = false, up = false;
    std::unordered_set<Key> keysDown;
  };
  Unseen fixed_;
  bool inFixedStep_ = false;
};

}  // namespace engine
