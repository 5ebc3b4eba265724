// Canvas: screen placement and the root of drawing.
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace engine::ui {

void Canvas::SetScaler(const CanvasScaler& s) {
  scaler_ = s;
  ChangeStamp::Bump();
  // Until ApplyScreen has accepted a scale factor, the reference resolution stands in as the size;
  // afterwards the laid-out size stays until the next ApplyScreen.
  if (!laidOut_) size_ = s.referenceResolution;
}

RectTransform& Canvas::rectTransform() const {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) throw std::logic_error("canvas '" + gameObject().name() + "' has no RectTransform");
  return *rt;
}

void Canvas::Awake() {
  if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() { scene().EnabledOf<Canvas>().Add(*this); }
void Canvas::OnDisable() { scene().EnabledOf<Canvas>().Remove(*this); }

void Canvas::ApplyScreen(Vec2 screen) {
  RectTransform& rt = rectTransform();
  if (renderMode_ == RenderMode::ScreenSpaceOverlay) {
    const float f = ScaleFactor(scaler_, screen);
    // A zero, negative, infinite or NaN factor keeps the previous scale and size, so the division
    // below never sees it.
    if (f > 0 && std::isfinite(f)) {
      scaleFactor_ = f;
      // Size is in canvas units: a 1920x1080 screen at factor 2 gives 960x540, and the local scale
      // of 2 brings it back to pixels.
      size_ = screen / f;
      laidOut_ = true;
      transform().SetLocalScale({f, f, f});
      rt.SetAnchoredPosition(screen * rt.pivot());
    }
  }
  rt.SyncSubtree();
}

// Const counterpart of ApplyScreen: derives the placement for any screen size without writing to
// the transform. World-space canvases and unusable factors fall back to the current layout matrix.
Mat4 Canvas::RootMatrix(Vec2 screen) const {
  const RectTransform& rt = rectTransform();
  if (renderMode_ == RenderMode::WorldSpace) return LayoutLocalToWorld(transform());
  const float f = ScaleFactor(scaler_, screen);
  if (!(f > 0 && std::isfinite(f))) return LayoutLocalToWorld(transform());
  const Vec2 at = screen * rt.pivot();
  return glm::translate(Mat4(1.0f), Vec3(at.x, at.y, 0)) * glm::mat4_cast(transform().localRotation()) *
         glm::scale(Mat4(1.0f), Vec3(f, f, f));
}

Rect Canvas::RootRect(Vec2 screen) const {
  const RectTransform& rt = rectTransform();
  if (renderMode_ == RenderMode::WorldSpace) return rt.rect();
  const float f = ScaleFactor(scaler_, screen);
  if (!(f > 0 && std::isfinite(f))) return rt.rect();
  const Vec2 size = screen / f;
  // Offsetting by the pivot puts the pivot at the local origin, matching RootMatrix's translation:
  // pivot 0.5, 0.5 with size 960x540 starts at -480, -270.
  return Rect{-rt.pivot() * size, size};
}

}  // namespace engine::ui
