// Vectors, quaternions and colours in the engine's left-handed, degrees-based conventions.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // Hamilton product; a*b applies b first.
using Mat4 = glm::mat4;

inline constexpr float kDeg2Rad = 3.14159265358979f * 2.0f / 360.0f;
inline constexpr float kRad2Deg = 1.0f / kDeg2Rad;

/// Four floats, nominally 0..1, not clamped when stored.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  static constexpr Color Rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  /// 4-D squared distance below 1e-10.
  friend bool operator==(const Color& x, const Color& y);
};

Color Lerp(const Color& a, const Color& b, float t);
/// "#RRGGBB" or "#RRGGBBAA"; throws std::invalid_argument on anything else.
Color ColorFromHex(const char* hex);

float Clamp01(float v);
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
/// Round half to even, as the engine does.
int RoundToInt(float v);
float Round(float v);
bool Approximately(float a, float b);
/// Squared distance below 1e-10.
bool NearlyEqual(const Vec3& a, const Vec3& b);

/// Euler angles in degrees: z first, then x, then y, about the parent axes (q = qY*qX*qZ).
Quat Euler(float x, float y, float z);
Quat Euler(const Vec3& e);
/// Canonical read-back, each component in about [0, 360).
Vec3 ToEuler(const Quat& q);
/// dot(a, b) > 1 - 1e-6 (q and -q differ).
bool QuatEqual(const Quat& a, const Quat& b);
Quat Slerp(const Quat& a, const Quat& b, float t);
Quat Identity();

}  // namespace engine
