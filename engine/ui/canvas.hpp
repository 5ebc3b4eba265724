// Canvas: the root of an interface tree, on the screen (scaled from a reference resolution) or in the world.
#pragma once

#include "engine/core/canvas_scale.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/shown.hpp"
#include "engine/ui/rect.hpp"

namespace engine::ui {

class RectTransform;

enum class RenderMode {
  ScreenSpaceOverlay,  // drawn over everything, laid out in canvas units scaled to the window
  WorldSpace,          // the canvas's rectangle lives in the 3-D scene through its Transform
};

/// One per interface tree, on the root object of the tree (a Canvas below another canvas's root
/// is part of that tree). Needs a RectTransform on its object; Awake adds one when missing.
/// A screen-space canvas root should sit at the scene root or under an identity parent: the
/// interface system places it at the centre of the screen every frame, scaled by ScaleFactor, so
/// the world positions of its descendants are screen pixels from the bottom-left.
class Canvas : public Component {
 public:
  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode m) { renderMode_ = m; }
  /// Higher orders draw later (on top) and are hit first; ties follow hierarchy order.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  const CanvasScaler& scaler() const { return scaler_; }
  void SetScaler(const CanvasScaler& s);

  /// As of the last layout pass: pixels per canvas unit and the canvas size in canvas units
  /// (the reference resolution before the first pass).
  float scaleFactor() const { return scaleFactor_; }
  Vec2 size() const { return size_; }

  RectTransform& rectTransform() const;

  /// Screen-space only: scale, centre and size for this screen, then the layout of the tree.
  /// A screen with no area leaves the previous layout in place.
  void ApplyScreen(Vec2 screenSize);

  /// Drawing and hit testing of the tree: the root's matrix and rectangle for this screen.
  Mat4 RootMatrix(Vec2 screenSize) const;
  Rect RootRect(Vec2 screenSize) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Drawn: a new value bumps the change stamp.
  Shown<RenderMode> renderMode_ = RenderMode::ScreenSpaceOverlay;
  Shown<int> sortingOrder_ = 0;
  CanvasScaler scaler_;
  float scaleFactor_ = 1;
  Vec2 size_{1080, 1920};
  bool laidOut_ = false;
};

}  // namespace engine::ui
