/*
 * Colour, scalar, vector and rotation arithmetic as free functions that share no state. Blends
 * limit t to 0..1 through Clamp01, except LerpUnclamped. Angles enter and leave in degrees, with
 * radians used only inside Euler and ToEuler. Bad input raises an exception only in ColorFromHex.
 */
#include "engine/core/math.hpp"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {

bool operator==(const Color& x, const Color& y) {
  const float dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b, da = x.a - y.a;
  // One 8-bit step in a single channel, 1/255, squares to about 1.5e-5, so colours from different
  // hex strings stay unequal.
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

Color Lerp(const Color& a, const Color& b, float t) {
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color ColorFromHex(const char* hex) {
  const std::size_t n = hex ? std::strlen(hex) : 0;
  // The length is settled before any indexing, and null counts as length 0. "#FF8000" gives 1,
  // 128/255, 0 and alpha 1.
  if (n != 7 && n != 9) throw std::invalid_argument(std::string("bad colour: ") + (hex ? hex : "(null)"));
  if (hex[0] != '#') throw std::invalid_argument(std::string("bad colour: ") + hex);
  auto byte = [&](int i) {
    char buf[3] = {hex[1 + 2 * i], hex[2 + 2 * i], 0};
    char* end = nullptr;
    const long v = std::strtol(buf, &end, 16);
    // Both digits must be consumed: "0G" stops after one character and throws.
    if (end != buf + 2) throw std::invalid_argument(std::string("bad colour: ") + hex);
    return static_cast<float>(v) / 255.0f;
  };
  return {byte(0), byte(1), byte(2), n == 9 ? byte(3) : 1.0f};
}

// NaN fails both comparisons and comes back unchanged.
float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  // Snapping to the target prevents overshoot: from 0 to 10 by 3 gives 3, 6, 9, 10.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target - current >= 0 ? 1.0f : -1.0f) * maxDelta;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  const Vec3 d = target - current;
  const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // The zero test matters when maxDelta is negative: the second test then fails, and the division
  // below would be 0/0.
  if (dist == 0 || dist <= maxDelta) return target;
  return current + d / dist * maxDelta;
}

int RoundToInt(float v) { return static_cast<int>(std::nearbyint(static_cast<double>(v))); }
float Round(float v) { return static_cast<float>(std::nearbyint(static_cast<double>(v))); }

bool Approximately(float a, float b) {
  const float eps = std::numeric_limits<float>::denorm_min();
  // The tolerance scales with the larger magnitude, about 0.001 at 1000. The tiny floor keeps two
  // zeros equal under the strict comparison.
  return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), eps * 8);
}

bool NearlyEqual(const Vec3& a, const Vec3& b) {
  const Vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

Quat Euler(float x, float y, float z) {
  const float hx = x * kDeg2Rad * 0.5f, hy = y * kDeg2Rad * 0.5f, hz = z * kDeg2Rad * 0.5f;
  const float cx = std::cos(hx), sx = std::sin(hx);
  const float cy = std::cos(hy), sy = std::sin(hy);
  const float cz = std::cos(hz), sz = std::sin(hz);
  Quat q;
  q.x = cy * sx * cz + sy * cx * sz;
  q.y = sy * cx * cz - cy * sx * sz;
  q.z = cy * cx * sz - sy * sx * cz;
  q.w = cy * cx * cz + sy * sx * sz;
  return q;
}

Quat Euler(const Vec3& e) { return Euler(e.x, e.y, e.z); }

namespace {
// Adds or removes a single turn, enough for the -180..180 that ToEuler passes in: -90 becomes 270.
// The small margin keeps rounding noise such as -0.001 from jumping to nearly 360.
float NormalizeAngle(float v) {
  if (v < -0.005729578f) return v + 360.0f;
  if (v > 359.99427f) return v - 360.0f;
  return v;
}
}  // namespace

// Expects a unit quaternion and works out just the rotation matrix entries it needs. The angles
// may differ from those given to Euler while meaning the same rotation: (100, 0, 0) reads back as
// about (80, 180, 180).
Vec3 ToEuler(const Quat& q) {
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  const float m12 = 2 * (y * z - w * x);
  const float m02 = 2 * (x * z + w * y);
  const float m22 = 1 - 2 * (x * x + y * y);
  const float m10 = 2 * (x * y + w * z);
  const float m11 = 1 - 2 * (x * x + z * z);
  Vec3 e;
  // With x at a right angle, y and z turn about the same axis, so z is set to 0 and y carries the
  // whole turn. This also keeps the asin argument below within range.
  if (std::fabs(m12) >= 0.9999999f) {
    const float m20 = 2 * (x * z - w * y);
    const float m00 = 1 - 2 * (y * y + z * z);
    e.x = (m12 < 0 ? 90.0f : -90.0f);
    e.y = std::atan2(-m20, m00) * kRad2Deg;
    e.z = 0;
  } else {
    e.x = std::asin(-m12) * kRad2Deg;
    e.y = std::atan2(m02, m22) * kRad2Deg;
    e.z = std::atan2(m10, m11) * kRad2Deg;
  }
  return {NormalizeAngle(e.x), NormalizeAngle(e.y), NormalizeAngle(e.z)};
}

bool QuatEqual(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w > 1.0f - 1e-6f; }

Quat Slerp(const Quat& a, const Quat& b0, float t) {
  t = Clamp01(t);
  Quat b = b0;
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // q and -q are the same rotation; flipping b makes the blend take the shorter way.
  if (d < 0) {
    b = -b;
    d = -d;
  }
  // For rotations less than about 3.6 degrees apart, a normalised straight blend avoids dividing
  // by a sine close to zero.
  if (d > 0.9995f) {
    Quat r = glm::normalize(
        Quat(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
    return r;
  }
  return glm::normalize(glm::slerp(a, b, t));
}

Quat Identity() { return Quat(1, 0, 0, 0); }

}  // namespace engine
