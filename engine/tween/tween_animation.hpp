// TweenAnimation: a tween authored on a template (kind, end value, timing) and played by code.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/loop_type.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/tween/tween_target.hpp"

namespace engine {

class Transform;

enum class TweenAnimationKind {
  Move,           // world position to endValue
  LocalMove,      // local position to endValue
  Scale,          // local scale to endValue
  Rotate,         // world rotation to the Euler angles endValue, the short way
  LocalRotate,    // local rotation to the Euler angles endValue, the short way
  PunchScale,     // local scale punched by endValue
  PunchPosition,  // local position punched by endValue
  Color,          // the bound colour (see color) to endColor
};

/// A colour the animation drives (a material's, an image's): whoever builds the object binds it.
struct TweenColorBinding {
  TweenTarget target;
  std::function<engine::Color()> get;
  std::function<void(engine::Color)> set;
};

/// The authored fields are public and read when the tween is created, so code may change the
/// end value or duration and then call CreateTween(). With autoPlay the tween is created and
/// played on the first frame; without it nothing runs until CreateTween() / Play().
class TweenAnimation : public Component {
 public:
  TweenAnimationKind kind = TweenAnimationKind::LocalMove;
  Vec3 endValue{0, 0, 0};
  engine::Color endColor = engine::Color::White();
  bool relative = false;  // endValue is an offset from the value at the tween's start
  float duration = 1.0f;
  EaseType ease = EaseType::OutQuad;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  float delay = 0;
  bool autoPlay = true;
  int vibrato = 10;       // punch kinds
  float elasticity = 1;   // punch kinds
  Ref<Transform> target;  // none: this object's transform
  TweenColorBinding color;

  /// Kills the current tween and creates one from the fields; it plays at once with autoPlay,
  /// else it waits, paused, for Play().
  void CreateTween();
  /// Plays the current tween, creating it first when there is none.
  void Play();
  void Pause();
  /// From the start again (the tween is made anew once it has finished).
  void Restart();
  void Complete();
  void Kill();

  /// Called each time the animation's tween completes.
  void AddOnComplete(std::function<void()> listener);
  const TweenHandle& tween() const { return tween_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  TweenHandle Build();

  TweenHandle tween_;
  std::vector<std::function<void()>> onComplete_;
};

}  // namespace engine
