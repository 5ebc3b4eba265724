/*
 * Reduces a rotation to a start and a change in Euler angles, fixed once in Begin, so that Apply
 * only has to scale the change and convert the sum back.
 */
#include "engine/tween/rotation_tween.hpp"

#include <cmath>

namespace engine {
namespace {

bool OneAxisApart(const Vec3& a, const Vec3& b) {
  int differing = 0;
  for (int i = 0; i < 3; ++i)
    if (!Approximately(a[i], b[i])) ++differing;
  return differing == 1;
}

float ShortWay(float c) {
  const float m = std::fabs(c);
  if (m <= 180.0f) return c;
  // A change of -340 becomes 20, and 270 becomes -90.
  return c > 0 ? -(360.0f - m) : 360.0f - m;
}

}  // namespace

Vec3 FastEulerChange(const Vec3& start, const Vec3& target) {
  Vec3 t = target;
  if (!OneAxisApart(start, t)) {
    const Vec3 flipped(180.0f - t.x, t.y + 180.0f, t.z + 180.0f);
    // From (0, 0, 0), a target of (180, -100, -180) becomes (0, 80, 0), a plain turn about y.
    if (OneAxisApart(start, flipped)) t = flipped;
  }
  Vec3 c;
  for (int i = 0; i < 3; ++i) c[i] = ShortWay(std::fmod(t[i], 360.0f) - start[i]);
  return c;
}

void RotationDriver::Begin(bool relative) {
  start_ = ToEuler(get_());
  change_ = FastEulerChange(start_, relative ? start_ + target_ : target_);
}

void RotationDriver::Apply(float u, EaseType ease) { set_(Euler(start_ + change_ * EaseAt(ease, u))); }

}  // namespace engine
