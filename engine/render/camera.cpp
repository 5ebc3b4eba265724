// Camera: the projections, written exactly as the engine's conventions give them.
#include "engine/render/camera.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <mutex>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/services.hpp"
#include "engine/render/renderer.hpp"

namespace engine::render {

namespace {

// Every living camera in creation order. The board asks for the main camera every fixed step
// while the pointer is held and the renderer every frame; a scene holds a camera or two.
std::mutex& CamerasLock() {
  // A function-local static is built on first use, so a camera constructed during static
  // initialisation still finds it.
  static std::mutex m;
  return m;
}
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> all;
  return all;
}

}  // namespace

Camera::Camera() {
  std::lock_guard<std::mutex> guard(CamerasLock());
  Cameras().push_back(this);
}

Camera::~Camera() {
  std::lock_guard<std::mutex> guard(CamerasLock());
  auto& all = Cameras();
  // Removing in place keeps the others in creation order, which decides the camera Main picks.
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Camera* Camera::Main(const Scene& scene) {
  std::lock_guard<std::mutex> guard(CamerasLock());
  // A destroyed camera stays listed until its destructor runs, so that test comes before its scene
  // and object are asked for.
  for (Camera* c : Cameras())
    if (!c->destroyed() && &c->scene() == &scene && c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera"))
      return c;
  return nullptr;
}

Vec2 Camera::screenSize() const { return services().renderer.drawableSize(); }

Vec4 Camera::PixelRect(Vec2 screen) const {
  const Vec4& r = rect;
  return {r.x * screen.x, r.y * screen.y, r.z * screen.x, r.w * screen.y};
}

float Camera::Aspect(Vec2 screen) const {
  const Vec4 r = PixelRect(screen);
  // A rect without height yields 1 instead of a division by zero; 540 x 960 yields 0.5625.
  return r.w > 0 ? r.z / r.w : 1.0f;
}

Mat4 Camera::ProjectionMatrix(Vec2 screen) const {
  // glm deduces one type from its arguments, hence get() to unwrap the clip planes to plain
  // floats.
  return glm::perspective(fieldOfView * kDeg2Rad, Aspect(screen), nearClipPlane.get(), farClipPlane.get());
}

Mat4 Camera::ViewMatrix() const {
  const Mat4 world = glm::translate(Mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
  // The flip is applied after the inverse: a point 5 units ahead has local z = 5 and eye z = -5,
  // the side glm's projection looks towards.
  return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(world);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& p, Vec2 screen) const {
  const Vec4 c = ProjectionMatrix(screen) * ViewMatrix() * Vec4(p, 1);
  // Depth is measured along the forward axis because clip z is not linear in distance. Behind the
  // camera it is negative, and so is c.w, which mirrors x and y.
  const float vz = glm::dot(p - transform().position(), transform().forward());
  return {(c.x / c.w + 1) / 2, (c.y / c.w + 1) / 2, vz};
}

Ray Camera::ViewportPointToRay(const Vec3& v, Vec2 screen) const {
  const float t = std::tan(fieldOfView * kDeg2Rad / 2);
  const Vec2 ndc(2 * v.x - 1, 2 * v.y - 1);
  const Vec3 d = glm::normalize(Vec3(ndc.x * t * Aspect(screen), ndc.y * t, 1));
  const Quat r = transform().rotation();
  // Dividing by d.z stretches the direction until its local z equals the near distance, so the ray
  // starts on the near plane, not at the camera. The viewport centre starts 0.3 ahead with the
  // default plane; v.z plays no part.
  return {transform().position() + r * (d * nearClipPlane.get() / d.z), glm::normalize(r * d)};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& v, Vec2 screen) const {
  const float t = std::tan(fieldOfView * kDeg2Rad / 2);
  const Vec2 ndc(2 * v.x - 1, 2 * v.y - 1);
  // The view widens in proportion to depth: at 60 degrees t is about 0.577, so the top edge (v.y =
  // 1) at depth 10 lies about 5.77 above the axis.
  const Vec3 local(ndc.x * t * Aspect(screen) * v.z, ndc.y * t * v.z, v.z);
  return transform().position() + transform().rotation() * local;
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& s) const {
  const Vec4 r = pixelRect();
  // For a rect covering the right half of a 540-pixel screen, r.x and r.z are both 270, so x = 405
  // becomes 0.5. The depth passes through unchanged.
  return {(s.x - r.x) / r.z, (s.y - r.y) / r.w, s.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& v) const {
  const Vec4 r = pixelRect();
  return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

Ray Camera::ScreenPointToRay(const Vec3& s) const { return ViewportPointToRay(ScreenToViewportPoint(s), screenSize()); }
Ray Camera::ViewportPointToRay(const Vec3& v) const { return ViewportPointToRay(v, screenSize()); }
Vec3 Camera::WorldToViewportPoint(const Vec3& p) const { return WorldToViewportPoint(p, screenSize()); }
Vec3 Camera::WorldToScreenPoint(const Vec3& p) const { return ViewportToScreenPoint(WorldToViewportPoint(p)); }
Vec3 Camera::ViewportToWorldPoint(const Vec3& v) const { return ViewportToWorldPoint(v, screenSize()); }
Vec3 Camera::ScreenToWorldPoint(const Vec3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

}  // namespace engine::render
