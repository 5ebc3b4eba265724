// DrawOnDemand: the frame loop's decision to draw a frame or to leave the last picture standing.
#pragma once

#include <cstdint>

#include "engine/core/math.hpp"

namespace engine::platform {

/// A frame is drawn when the change stamp (engine/core/change_stamp.hpp) or the drawable size
/// has moved since the last drawn frame, when nothing has been drawn yet or the picture was
/// forgotten (a GL context lost and back), or always when asked (for measuring). The stamp is
/// read after the frame's logic, so a tween's last step, a scene load or a resize in that frame
/// is drawn in it.
class DrawOnDemand {
 public:
  explicit DrawOnDemand(bool always = false) : always_(always) {}

  bool always() const { return always_; }
  void SetAlways(bool on) { always_ = on; }
  /// The picture on screen can no longer be trusted: the next frame draws.
  void Forget() { valid_ = false; }

  bool Wanted(std::uint64_t stamp, Vec2 drawableSize) const {
    return always_ || !valid_ || stamp != stamp_ || drawableSize != size_;
  }
  /// A frame showing everything up to `stamp` at that size has been drawn.
  void Drawn(std::uint64_t stamp, Vec2 drawableSize) {
    valid_ = true;
    stamp_ = stamp;
    size_ = drawableSize;
  }

 private:
  bool always_;
  bool valid_ = false;
  std::uint64_t stamp_ = 0;
  Vec2 size_{0, 0};
};

}  // namespace engine::platform
