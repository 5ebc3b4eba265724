// Rotation tweens to Euler angles, taking the short way on each axis separately.
#pragma once

#include <functional>

#include "engine/core/math.hpp"
#include "engine/tween/tween_driver.hpp"

namespace engine {

/// The change C that turns `start` (read back, canonical) into `target`, "fast" mode:
/// a target that is a one-axis turn away, directly or as its equivalent (180-x, y+180, z+180),
/// is taken as that one-axis turn; then per axis the target is taken mod 360 (sign kept) and a
/// change beyond 180 degrees goes the other way round (exactly +-180 is kept).
Vec3 FastEulerChange(const Vec3& start, const Vec3& target);

/// Each frame: rotation = euler(S + C * E(u)), not a slerp.
class RotationDriver final : public TweenDriver {
 public:
  RotationDriver(std::function<Quat()> get, std::function<void(Quat)> set, const Vec3& targetEuler)
      : get_(std::move(get)), set_(std::move(set)), target_(targetEuler) {}

  void Begin(bool relative) override;
  void Apply(float u, EaseType ease) override;

 private:
  std::function<Quat()> get_;
  std::function<void(Quat)> set_;
  Vec3 target_;
  Vec3 start_{0, 0, 0};
  Vec3 change_{0, 0, 0};
};

}  // namespace engine
