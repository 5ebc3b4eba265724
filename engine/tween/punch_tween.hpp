// Punch tweens: a shake about the start value that shrinks, lengthens and ends exactly on it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/tween/tween_driver.hpp"

namespace engine {

/// One leg of a punch: from one offset to the next, with out-quad whatever ease the tween has.
struct PunchSegment {
  Vec3 from{0, 0, 0};
  Vec3 to{0, 0, 0};
  float seconds = 0;
};

/// n = max(2, trunc(vibrato * duration)) legs whose lengths grow as 1, 2, ..., n and sum to
/// `duration`. Offsets: the punch, then alternately a smaller one against it (scaled by the
/// elasticity, clamped to 0..1) and with it, then 0. Needs duration > 0.
std::vector<PunchSegment> PunchPath(const Vec3& punch, float duration, int vibrato, float elasticity);
/// The offset from the start `seconds` into the path (0 past its end).
Vec3 PunchOffsetAt(const std::vector<PunchSegment>& path, float seconds);

class PunchDriver final : public TweenDriver {
 public:
  PunchDriver(std::function<Vec3()> get, std::function<void(Vec3)> set, std::vector<PunchSegment> path, float duration)
      : get_(std::move(get)), set_(std::move(set)), path_(std::move(path)), duration_(duration) {}

  void Begin(bool) override { start_ = get_(); }
  void Apply(float u, EaseType) override { set_(start_ + PunchOffsetAt(path_, u * duration_)); }

 private:
  std::function<Vec3()> get_;
  std::function<void(Vec3)> set_;
  std::vector<PunchSegment> path_;
  float duration_;
  Vec3 start_{0, 0, 0};
};

}  // namespace engine
