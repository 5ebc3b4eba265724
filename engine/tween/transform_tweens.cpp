// The TweenManager's factories for transforms: moves, scales, rotations, punches and jumps.
#include <utility>

#include "engine/core/transform.hpp"
#include "engine/tween/jump_tween.hpp"
#include "engine/tween/punch_tween.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine {

// Getters and setters hold a handle, never the transform itself: the liveness check runs first,
// and a handle that died in between throws instead of touching freed memory.
TweenHandle TweenManager::Vec3Tween(Transform& t, std::function<Vec3(const Transform&)> get,
                                    std::function<void(Transform&, Vec3)> set, const Vec3& end, float duration) {
  const Ref<Transform> r = t.ref();
  // The accessors are moved into the closures because the tween calls them long after this
  // function has returned. Each call follows the handle afresh and passes the transform on, so the
  // accessors themselves need not capture anything.
  return To(
      TweenTarget::Of(r), [r, get = std::move(get)] { return get(*r); },
      [r, set = std::move(set)](Vec3 v) { set(*r, v); }, end, duration);
}

// Runs as a tween of a single float. axis indexes the vector, 0 to 2 for x, y and z, and local
// chooses between localPosition() and position() for reading and writing alike.
TweenHandle TweenManager::AxisTween(Transform& t, bool local, int axis, float end, float duration) {
  // Only the one axis is animated; the others are read anew each frame.
  const Ref<Transform> r = t.ref();
  auto get = [r, local, axis] { return (local ? r->localPosition() : r->position())[axis]; };
  auto set = [r, local, axis](float v) {
    // Reading the whole vector just before writing it back lets a change that other code makes to
    // y or z survive while x is animated.
    Vec3 p = local ? r->localPosition() : r->position();
    p[axis] = v;
    if (local)
      r->SetLocalPosition(p);
    else
      r->SetPosition(p);
  };
  return To(TweenTarget::Of(r), std::move(get), std::move(set), end, duration);
}

// end must be in the space of position(), since the start value is read from there and the two are
// blended.
TweenHandle TweenManager::Move(Transform& t, const Vec3& end, float duration) {
  return Vec3Tween(
      t, [](const Transform& x) { return x.position(); }, [](Transform& x, Vec3 v) { x.SetPosition(v); }, end,
      duration);
}

// Same path as Move through the other pair of accessors, so here end is in the space of
// localPosition().
TweenHandle TweenManager::LocalMove(Transform& t, const Vec3& end, float duration) {
  return Vec3Tween(
      t, [](const Transform& x) { return x.localPosition(); }, [](Transform& x, Vec3 v) { x.SetLocalPosition(v); }, end,
      duration);
}

TweenHandle TweenManager::Scale(Transform& t, const Vec3& end, float duration) {
  return Vec3Tween(
      t, [](const Transform& x) { return x.localScale(); }, [](Transform& x, Vec3 v) { x.SetLocalScale(v); }, end,
      duration);
}

// Only the end is uniform. From (1, 2, 1) to 3, the scale at half progress is (2, 2.5, 2), so the
// proportions change on the way.
TweenHandle TweenManager::Scale(Transform& t, float uniformEnd, float duration) {
  return Scale(t, Vec3(uniformEnd), duration);
}

// This and the five functions after it differ only in what they pass to AxisTween: false for
// position() or true for localPosition(), then the axis index.
TweenHandle TweenManager::MoveX(Transform& t, float end, float duration) {
  return AxisTween(t, false, 0, end, duration);
}
TweenHandle TweenManager::MoveY(Transform& t, float end, float duration) {
  return AxisTween(t, false, 1, end, duration);
}
TweenHandle TweenManager::MoveZ(Transform& t, float end, float duration) {
  return AxisTween(t, false, 2, end, duration);
}
TweenHandle TweenManager::LocalMoveX(Transform& t, float end, float duration) {
  return AxisTween(t, true, 0, end, duration);
}
TweenHandle TweenManager::LocalMoveY(Transform& t, float end, float duration) {
  return AxisTween(t, true, 1, end, duration);
}
TweenHandle TweenManager::LocalMoveZ(Transform& t, float end, float duration) {
  return AxisTween(t, true, 2, end, duration);
}

// The closures exchange quaternions while the end value stays in Euler angles, because the short
// way is chosen for each angle separately. That is why rotations go through RotateTo and not
// Vec3Tween.
TweenHandle TweenManager::Rotate(Transform& t, const Vec3& endEuler, float duration) {
  const Ref<Transform> r = t.ref();
  return RotateTo(
      TweenTarget::Of(r), [r] { return r->rotation(); }, [r](Quat q) { r->SetRotation(q); }, endEuler, duration);
}

TweenHandle TweenManager::LocalRotate(Transform& t, const Vec3& endEuler, float duration) {
  const Ref<Transform> r = t.ref();
  return RotateTo(
      TweenTarget::Of(r), [r] { return r->localRotation(); }, [r](Quat q) { r->SetLocalRotation(q); }, endEuler,
      duration);
}

TweenHandle TweenManager::Punch(Transform& t, bool scale, const Vec3& punch, float duration, int vibrato,
                                float elasticity) {
  // Written as a negation so that NaN is turned away along with zero and negative durations;
  // PunchPath needs a positive one. The caller gets an empty handle, on which every chained setter
  // does nothing, so a completion callback set on it is not kept.
  if (!(duration > 0)) return {};
  const Ref<Transform> r = t.ref();
  // The scale flag is captured by both closures, so the value read as the start and the value
  // written belong to the same property.
  auto get = [r, scale] { return scale ? r->localScale() : r->localPosition(); };
  auto set = [r, scale](Vec3 v) {
    if (scale)
      r->SetLocalScale(v);
    else
      r->SetLocalPosition(v);
  };
  // The same duration must reach all three places: PunchPath makes its legs add up to it, the
  // driver multiplies the time fraction by it to get seconds into the path, and the timeline runs
  // for that long.
  return Add(TweenTarget::Of(r),
             std::make_unique<PunchDriver>(std::move(get), std::move(set),
                                           PunchPath(punch, duration, vibrato, elasticity), duration),
             duration);
}

TweenHandle TweenManager::PunchScale(Transform& t, const Vec3& punch, float duration, int vibrato, float elasticity) {
  return Punch(t, true, punch, duration, vibrato, elasticity);
}

TweenHandle TweenManager::PunchPosition(Transform& t, const Vec3& punch, float duration, int vibrato,
                                        float elasticity) {
  return Punch(t, false, punch, duration, vibrato, elasticity);
}

// duration covers all the hops together, so more jumps make each one shorter. end is a position
// and not an offset, as JumpDriver takes no notice of the relative flag.
TweenHandle TweenManager::Jump(Transform& t, const Vec3& end, float power, int jumps, float duration) {
  const Ref<Transform> r = t.ref();
  return Add(TweenTarget::Of(r),
             std::make_unique<JumpDriver>([r] { return r->position(); }, [r](Vec3 v) { r->SetPosition(v); }, end, power,
                                          jumps),
             duration);
}

}  // namespace engine
