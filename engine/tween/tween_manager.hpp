// TweenManager: runs every tween of the game once per frame, in creation order.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/tween/tween_driver.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/tween/tween_target.hpp"

namespace engine {

class Component;
class Transform;
struct TweenRecord;

/// A tween reads its start value at its first update after creation (not at creation) and then
/// sets start + (end - start) * E(elapsed / duration) every frame; the default ease is out-quad.
/// Tweens created during an Advance (in a callback) get their first update in the next one.
/// Before each update the target's liveness is checked: a dead target (or a driver that throws)
/// ends the tween with a warning and its kill callback, never its completion callback.
/// Exceptions from callbacks are caught and logged. Deactivating an object does not pause tweens.
class TweenManager {
 public:
  TweenManager();
  ~TweenManager();  // drops running tweens without calling their callbacks
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  /// Once per frame with the scaled frame delta; a delta below 1e-6 s does nothing.
  void Advance(float dt);

  /// Ends, with their kill callbacks and without a warning, the tweens whose targets are gone:
  /// after a scene load that is how the old scene's tweens (endless loops among them) end.
  /// Returns how many ended.
  int EndTweensOfGoneTargets();

  // Any property, through a getter and a setter.
  TweenHandle To(TweenTarget target, std::function<float()> get, std::function<void(float)> set, float end,
                 float duration);
  TweenHandle To(TweenTarget target, std::function<Vec2()> get, std::function<void(Vec2)> set, const Vec2& end,
                 float duration);
  TweenHandle To(TweenTarget target, std::function<Vec3()> get, std::function<void(Vec3)> set, const Vec3& end,
                 float duration);
  TweenHandle To(TweenTarget target, std::function<Color()> get, std::function<void(Color)> set, const Color& end,
                 float duration);
  /// A rotation to Euler angles, the short way per axis (see FastEulerChange).
  TweenHandle RotateTo(TweenTarget target, std::function<Quat()> get, std::function<void(Quat)> set,
                       const Vec3& endEuler, float duration);
  /// Any driver (a custom property or shape).
  TweenHandle Add(TweenTarget target, std::unique_ptr<TweenDriver> driver, float duration);

  // Transforms.
  TweenHandle Move(Transform& t, const Vec3& end, float duration);
  TweenHandle MoveX(Transform& t, float end, float duration);
  TweenHandle MoveY(Transform& t, float end, float duration);
  TweenHandle MoveZ(Transform& t, float end, float duration);
  TweenHandle LocalMove(Transform& t, const Vec3& end, float duration);
  TweenHandle LocalMoveX(Transform& t, float end, float duration);
  TweenHandle LocalMoveY(Transform& t, float end, float duration);
  TweenHandle LocalMoveZ(Transform& t, float end, float duration);
  TweenHandle Scale(Transform& t, const Vec3& end, float duration);
  TweenHandle Scale(Transform& t, float uniformEnd, float duration);
  TweenHandle Rotate(Transform& t, const Vec3& endEuler, float duration);
  TweenHandle LocalRotate(Transform& t, const Vec3& endEuler, float duration);
  /// On the local scale / local position. Ends exactly on the start value; always out-quad per
  /// leg whatever ease is set. A duration <= 0 creates no tween at all (an empty handle).
  TweenHandle PunchScale(Transform& t, const Vec3& punch, float duration, int vibrato = 10, float elasticity = 1);
  TweenHandle PunchPosition(Transform& t, const Vec3& punch, float duration, int vibrato = 10, float elasticity = 1);
  /// On the world position; `power` is the hop height. The tween's ease warps the jump's time.
  TweenHandle Jump(Transform& t, const Vec3& end, float power, int jumps, float duration);

  /// Finite tweens on `key` jump to their end value, complete (their own OnComplete fires) and go.
  /// Infinite ones keep running. withCallbacks only concerns nested callbacks, which this
  /// system does not have. Returns how many completed.
  int CompleteAll(const void* key, bool withCallbacks = false);
  int CompleteAll(const Transform& t, bool withCallbacks = false) { return CompleteAll(KeyOf(t), withCallbacks); }
  /// Removes every tween on `key` where it stands (complete: finite ones complete first).
  int KillAll(const void* key, bool complete = false);
  int KillAll(const Transform& t, bool complete = false) { return KillAll(KeyOf(t), complete); }

  /// Tweens not yet killed or completed.
  std::size_t activeCount() const;
  bool IsTweening(const void* key) const;

 private:
  friend class TweenHandle;
  class IterationScope;

  static const void* KeyOf(const Transform& t) { return &t; }
  template <class T>
  TweenHandle ValueTween(TweenTarget target, std::function<T()> get, std::function<void(T)> set, const T& end,
                         float duration);
  TweenHandle Vec3Tween(Transform& t, std::function<Vec3(const Transform&)> get,
                        std::function<void(Transform&, Vec3)> set, const Vec3& end, float duration);
  TweenHandle AxisTween(Transform& t, bool local, int axis, float end, float duration);
  TweenHandle Punch(Transform& t, bool scale, const Vec3& punch, float duration, int vibrato, float elasticity);

  /// Runs f on a live target; a dead target or a throwing driver ends the tween (false).
  template <class F>
  bool Drive(TweenRecord& r, const F& f);
  void Begin(TweenRecord& r);
  void Update(TweenRecord& r, float dt);
  /// Sets the value for the current loop and elapsed time.
  void ApplyCurrent(TweenRecord& r);
  /// Sets the end value of the last loop.
  void ApplyFinal(TweenRecord& r);
  /// Jumps a finite tween to its end and completes it; false if it could not (infinite, dead).
  bool CompleteNow(TweenRecord& r);
  void KillNow(TweenRecord& r, bool complete);
  void Finish(TweenRecord& r);
  void EndSilently(TweenRecord& r, std::string_view why);
  void KillRecord(TweenRecord& r);
  void Restart(TweenRecord& r);
  void Compact();

  std::vector<std::shared_ptr<TweenRecord>> tweens_;  // creation order
  int iterating_ = 0;
};

/// The tween manager of the component's scene.
TweenManager& Tweens(const Component& c);

}  // namespace engine
