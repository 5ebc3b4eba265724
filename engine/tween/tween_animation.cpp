/*
 * Builds a tween from the component's authored fields and keeps the handle through which it is
 * controlled. CreateTween, Play and Restart may each call Build, which picks the factory for the
 * kind, applies the timing settings and hooks up the completion listeners. Pause, Complete and
 * Kill just pass the call on to the handle.
 */
#include "engine/tween/tween_animation.hpp"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine {

void TweenAnimation::Start() {
  if (autoPlay) CreateTween();
}

// A tween on another object's transform would otherwise run on after this component is gone.
void TweenAnimation::OnDestroy() { tween_.Kill(); }

void TweenAnimation::AddOnComplete(std::function<void()> listener) { onComplete_.push_back(std::move(listener)); }

void TweenAnimation::CreateTween() {
  // Must come before the handle is replaced, or the old tween would go on writing the property
  // with nothing here left to stop it.
  tween_.Kill();
  tween_ = Build();
  if (!autoPlay) tween_.Pause();
}

void TweenAnimation::Play() {
  // Fields changed since the last build take effect only if the old tween is no longer active; a
  // paused one resumes as it was built.
  if (!tween_.IsActive()) tween_ = Build();
  tween_.Play();
}

void TweenAnimation::Pause() { tween_.Pause(); }

void TweenAnimation::Restart() {
  if (tween_.IsActive())
    tween_.Restart();
  else
    tween_ = Build();
}

void TweenAnimation::Complete() { tween_.Complete(); }

void TweenAnimation::Kill() { tween_.Kill(); }

TweenHandle TweenAnimation::Build() {
  TweenManager& tweens = Tweens(*this);
  Transform& t = target ? *target : transform();
  TweenHandle h;
  switch (kind) {
    case TweenAnimationKind::Move:
      h = tweens.Move(t, endValue, duration);
      break;
    case TweenAnimationKind::LocalMove:
      h = tweens.LocalMove(t, endValue, duration);
      break;
    case TweenAnimationKind::Scale:
      h = tweens.Scale(t, endValue, duration);
      break;
    case TweenAnimationKind::Rotate:
      h = tweens.Rotate(t, endValue, duration);
      break;
    case TweenAnimationKind::LocalRotate:
      h = tweens.LocalRotate(t, endValue, duration);
      break;
    case TweenAnimationKind::PunchScale:
      h = tweens.PunchScale(t, endValue, duration, vibrato, elasticity);
      break;
    case TweenAnimationKind::PunchPosition:
      h = tweens.PunchPosition(t, endValue, duration, vibrato, elasticity);
      break;
    case TweenAnimationKind::Color:
      // Checked here so that a missing binding fails at creation and not inside a later update.
      if (!color.get || !color.set) throw MissingReferenceError("the colour animation has no colour bound");
      h = tweens.To(color.target, color.get, color.set, endColor, duration);
      break;
  }
  // The component may go before its tween (a tween on another object's transform).
  auto self = ref<TweenAnimation>();
  return h.SetEase(ease).SetLoops(loops, loopType).SetDelay(delay).SetRelative(relative).OnComplete([self] {
    TweenAnimation* a = self.Get();
    if (!a) return;
    const auto listeners = a->onComplete_;  // a listener may add another
    for (const auto& fn : listeners) {
      // Caught per listener, so one that fails does not keep the rest from being called.
      try {
        if (fn) fn();
      } catch (const std::exception& e) {
        LogError(std::string("tween animation listener failed: ") + e.what());
      }
    }
  });
}

}  // namespace engine
