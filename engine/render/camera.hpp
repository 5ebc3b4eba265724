// Camera: a perspective view, its place on the screen and the projections between world, viewport and screen.
// screen.
#pragma once

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ray.hpp"
#include "engine/core/shown.hpp"

namespace engine {
class Scene;
}

namespace engine::render {

enum class CameraClear {
  SolidColor,  // colour and depth
  DepthOnly,   // draws over what earlier cameras drew
  Nothing,
};

/// Looks along its object's +z with +y up (scale ignored). Screen space is pixels from the
/// bottom-left of the drawable surface; viewport space is 0..1 over the camera's rect, with z the
/// depth in world units along the camera's forward axis. Nothing is clamped.
class Camera : public Component {
 public:
  // Drawn fields: assigning a new value bumps the change stamp.
  Shown<float> fieldOfView = 60.0f;  // vertical, degrees
  Shown<float> nearClipPlane = 0.3f;
  Shown<float> farClipPlane = 1000.0f;
  Shown<Vec4> rect = Vec4{0, 0, 1, 1};  // normalised x, y, width, height of the screen the camera draws on
  Shown<Color> backgroundColor = Color{0.19f, 0.30f, 0.47f, 1};
  Shown<CameraClear> clearFlags = CameraClear::SolidColor;
  Shown<float> depth = 0.0f;                              // cameras draw in increasing depth
  Shown<std::uint32_t> cullingMask = std::uint32_t{~0u};  // bit n: objects on layer n are drawn

  Camera();
  ~Camera() override;

  /// The first active, enabled camera (in creation order) of `scene` on an active object tagged
  /// "MainCamera"; nullptr when none. It looks only at the living cameras, never through the scene.
  static Camera* Main(const Scene& scene);

  /// Drawable size of the scene's renderer (the null renderer reports the window size).
  Vec2 screenSize() const;
  /// x, y, width, height in pixels.
  Vec4 pixelRect() const { return PixelRect(screenSize()); }
  float aspect() const { return Aspect(screenSize()); }

  Ray ScreenPointToRay(const Vec3& screen) const;
  Ray ViewportPointToRay(const Vec3& viewport) const;
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  Vec3 ScreenToViewportPoint(const Vec3& screen) const;
  Vec3 ViewportToScreenPoint(const Vec3& viewport) const;

  // The same on an explicit screen size (what the renderer uses while it draws).
  Vec4 PixelRect(Vec2 screen) const;
  float Aspect(Vec2 screen) const;
  /// GL clip space from GL eye space (the standard perspective).
  Mat4 ProjectionMatrix(Vec2 screen) const;
  /// diag(1, 1, -1, 1) * inverse(camera world without scale): the left-handed world to GL eye space.
  Mat4 ViewMatrix() const;
  Vec3 WorldToViewportPoint(const Vec3& world, Vec2 screen) const;
  Ray ViewportPointToRay(const Vec3& viewport, Vec2 screen) const;
  Vec3 ViewportToWorldPoint(const Vec3& viewport, Vec2 screen) const;
};

}  // namespace engine::render
