// TweenTarget: what a tween animates, as an identity key plus a liveness check.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"

namespace engine {

/// The key groups tweens for CompleteAll / KillAll (a transform, a material, an image...); the
/// check runs before every update, so a tween on a destroyed target ends instead of touching it.
struct TweenTarget {
  const void* key = nullptr;
  std::function<bool()> alive;  // empty: always alive

  template <class T>
  static TweenTarget Of(const Ref<T>& r) {
    return {static_cast<const void*>(r.Raw()), [w = r.Weak()] { return !w.expired(); }};
  }
  template <class T>
  static TweenTarget Of(const std::shared_ptr<T>& p) {
    return {static_cast<const void*>(p.get()), [w = std::weak_ptr<T>(p)] { return !w.expired(); }};
  }
  static TweenTarget Of(const Transform& t) { return Of(t.ref()); }

  bool IsAlive() const { return !alive || alive(); }
};

}  // namespace engine
