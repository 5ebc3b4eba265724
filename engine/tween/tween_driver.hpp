// TweenDriver: the property side of a tween (read the start, write an eased value).
#pragma once

#include <functional>
#include <utility>

#include "engine/core/math.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

/// The tween manager owns the timeline; a driver only turns a position on it into a value.
/// Either call may throw (a dead handle, a failing setter): the manager then ends the tween.
class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  /// Reads the start value, at the tween's first update. relative: the authored end value is an
  /// offset from the start.
  virtual void Begin(bool relative) = 0;
  /// u: linear fraction 0..1 through the current leg (time-reversed on a yoyo's backward leg).
  virtual void Apply(float u, EaseType ease) = 0;
};

/// The eased fraction, exactly 0 and 1 at the ends so that a finished tween sits on its end value.
inline float EaseAt(EaseType ease, float u) {
  if (u <= 0.0f) return 0.0f;
  if (u >= 1.0f) return 1.0f;
  return EaseValue(ease, u);
}

inline float TweenMix(float a, float b, float e) { return e == 1.0f ? b : a + (b - a) * e; }
inline Vec2 TweenMix(const Vec2& a, const Vec2& b, float e) { return e == 1.0f ? b : a + (b - a) * e; }
inline Vec3 TweenMix(const Vec3& a, const Vec3& b, float e) { return e == 1.0f ? b : a + (b - a) * e; }
inline Color TweenMix(const Color& a, const Color& b, float e) {
  return {TweenMix(a.r, b.r, e), TweenMix(a.g, b.g, e), TweenMix(a.b, b.b, e), TweenMix(a.a, b.a, e)};
}

inline float TweenAdd(float a, float b) { return a + b; }
inline Vec2 TweenAdd(const Vec2& a, const Vec2& b) { return a + b; }
inline Vec3 TweenAdd(const Vec3& a, const Vec3& b) { return a + b; }
inline Color TweenAdd(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

/// start + (end - start) * E(u), per component (colours include alpha).
template <class T>
class ValueDriver final : public TweenDriver {
 public:
  ValueDriver(std::function<T()> get, std::function<void(T)> set, T end)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {}

  void Begin(bool relative) override {
    start_ = get_();
    if (relative) end_ = TweenAdd(start_, end_);
  }
  void Apply(float u, EaseType ease) override { set_(TweenMix(start_, end_, EaseAt(ease, u))); }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T start_{};
  T end_;
};

}  // namespace engine
