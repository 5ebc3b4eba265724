// Jump tweens: hops of an exact parabola on a time line warped by the tween's ease.
#pragma once

#include <functional>

#include "engine/core/math.hpp"
#include "engine/tween/tween_driver.hpp"

namespace engine {

/// The position at eased time fraction w: x and z linear from start to end; y adds a hop
/// 4 * power * s * (1 - s), s the fraction through the current one of `jumps` equal hops, and
/// (end.y - start.y) * outQuad(w). Exactly `end` at w == 1.
Vec3 JumpPosition(const Vec3& start, const Vec3& end, float power, int jumps, float w);

/// The tween's ease (out-quad unless set) warps the jump's own time; the hop shape stays a parabola.
class JumpDriver final : public TweenDriver {
 public:
  JumpDriver(std::function<Vec3()> get, std::function<void(Vec3)> set, const Vec3& end, float power, int jumps)
      : get_(std::move(get)), set_(std::move(set)), end_(end), power_(power), jumps_(jumps < 1 ? 1 : jumps) {}

  void Begin(bool) override { start_ = get_(); }
  void Apply(float u, EaseType ease) override { set_(JumpPosition(start_, end_, power_, jumps_, EaseAt(ease, u))); }

 private:
  std::function<Vec3()> get_;
  std::function<void(Vec3)> set_;
  Vec3 end_;
  float power_;
  int jumps_;
  Vec3 start_{0, 0, 0};
};

}  // namespace engine
