/*
 * Lets callers configure and control a tween they do not own. A handle holds a weak reference, and
 * every method first asks Live for the record, so calls on an empty, finished or killed tween do
 * nothing. Setters write straight to the record and return a copy of the handle for chaining;
 * Restart, Complete and Kill go through the owning manager.
 */
#include "engine/tween/tween_handle.hpp"

#include "engine/tween/tween_manager.hpp"
#include "engine/tween/tween_record.hpp"

namespace engine {

std::shared_ptr<TweenRecord> TweenHandle::Live() const {
  auto r = record_.lock();
  // A killed record can still be in memory, so a successful lock is not enough.
  return r && !r->killed ? r : nullptr;
}

TweenHandle TweenHandle::SetEase(EaseType ease) const {
  if (auto r = Live()) r->ease = ease;
  return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
  if (auto r = Live()) {
    // -5 becomes -1, endless, and 0 becomes a single run.
    r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    r->loopType = type;
  }
  return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
  if (auto r = Live()) r->delay = seconds;
  return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
  if (auto r = Live()) r->relative = relative;
  return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> fn) const {
  // Replaces the earlier callback; a record holds just one.
  if (auto r = Live()) r->onComplete = std::move(fn);
  return *this;
}

TweenHandle TweenHandle::OnKill(std::function<void()> fn) const {
  if (auto r = Live()) r->onKill = std::move(fn);
  return *this;
}

TweenHandle TweenHandle::Pause() const {
  if (auto r = Live()) r->playing = false;
  return *this;
}

TweenHandle TweenHandle::Play() const {
  if (auto r = Live()) r->playing = true;
  return *this;
}

void TweenHandle::Restart() const {
  if (auto r = Live()) r->owner->Restart(*r);
}

void TweenHandle::Complete() const {
  if (auto r = Live()) r->owner->CompleteNow(*r);
}

void TweenHandle::Kill(bool complete) const {
  // The local r keeps the record alive throughout the call.
  if (auto r = Live()) r->owner->KillNow(*r, complete);
}

bool TweenHandle::IsActive() const { return Live() != nullptr; }

bool TweenHandle::IsPlaying() const {
  auto r = Live();
  return r && r->playing;
}

}  // namespace engine
