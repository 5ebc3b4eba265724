// TweenHandle: a small value that refers to a running tween; a finished tween's handle is inert.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/ease.hpp"
#include "engine/tween/loop_type.hpp"

namespace engine {

struct TweenRecord;

/// Setters return a copy so calls chain: `tweens.Scale(t, v, 0.3f).SetEase(EaseType::OutBack)`.
/// Settings are meant to be made right after creation, before the tween's first update.
/// Everything is a no-op on an empty handle or once the tween has been killed or completed.
class TweenHandle {
 public:
  TweenHandle() = default;

  TweenHandle SetEase(EaseType ease) const;
  /// loops -1 repeats forever; 0 counts as 1.
  TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
  TweenHandle SetDelay(float seconds) const;
  /// The end value is an offset from the start value read at the first update.
  TweenHandle SetRelative(bool relative = true) const;
  /// After the last loop (never with infinite loops); replaces an earlier callback.
  TweenHandle OnComplete(std::function<void()> fn) const;
  /// On removal for any reason (completion, kill, a destroyed target).
  TweenHandle OnKill(std::function<void()> fn) const;
  TweenHandle Pause() const;
  TweenHandle Play() const;

  /// Back to the start value (if it was read) and the start of the delay, playing.
  void Restart() const;
  /// Jumps a finite tween to its end and completes it (its OnComplete fires); no effect on an
  /// infinite one.
  void Complete() const;
  /// Removes the tween where it stands (complete: jump to the end first, as Complete).
  void Kill(bool complete = false) const;

  bool IsActive() const;
  bool IsPlaying() const;

 private:
  friend class TweenManager;
  explicit TweenHandle(std::weak_ptr<TweenRecord> record) : record_(std::move(record)) {}
  /// The live record, or null.
  std::shared_ptr<TweenRecord> Live() const;

  std::weak_ptr<TweenRecord> record_;
};

}  // namespace engine
