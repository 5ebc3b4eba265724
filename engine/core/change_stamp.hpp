// ChangeStamp: one process-wide counter that moves whenever something a frame shows may have changed.
#pragma once

#include <cstdint>

namespace engine {

/// The frame loop draws only when the stamp has moved since the frame it last drew, so every
/// mutation of what is drawn bumps it where it happens: transform and hierarchy changes, activity
/// and enabled switches, the setters of materials, texts, images, cameras and canvases, particles
/// in flight, a window resized or exposed, a scene loaded. A mutation that forgets to bump leaves
/// a stale picture; one that bumps needlessly costs a frame. Prefer the second: fields of the
/// drawable components are `Shown` values (engine/core/shown.hpp), which bump on assignment.
class ChangeStamp {
 public:
  static std::uint64_t Current() { return counter_; }
  static void Bump() {
    ++counter_;
    if (onBump) onBump();
  }
  /// Called at every bump when set: a test or a debugging session finds what keeps a scene drawing.
  inline static void (*onBump)() = nullptr;

 private:
  inline static std::uint64_t counter_ = 0;
};

}  // namespace engine
