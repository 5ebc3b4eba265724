// ScrollRect: a scroll view that moves its content rectangle inside a viewport with the pointer.
#pragma once

#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine::ui {

enum class MovementType {
  Unrestricted,  // the content may leave the viewport
  Elastic,       // it may be pulled past an edge and springs back
  Clamped,       // it stops at the edges
};

/// The content should be a child of the viewport (the ScrollRect's own rectangle unless one is
/// set); the viewport usually carries a RectMask2D and a raycast-target image that catches drags.
///
/// Normalised positions run 0 … 1 along each scrolling axis: horizontal 0 shows the content's
/// left edge, 1 its right edge; vertical 0 shows the bottom, 1 the top. Content no larger than
/// the viewport reads 0 or 1 by which side sticks out.
///
/// Movement after a release (inertia, the elastic return) runs in LateUpdate in real time.
class ScrollRect : public Component {
 public:
  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* c) { content_ = c ? c->ref<RectTransform>() : Ref<RectTransform>{}; }
  RectTransform* viewport() const;
  void SetViewport(RectTransform* v) { viewport_ = v ? v->ref<RectTransform>() : Ref<RectTransform>{}; }

  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType m) { movementType_ = m; }
  /// Seconds the elastic return takes to settle, roughly.
  float elasticity() const { return elasticity_; }
  void SetElasticity(float s) { elasticity_ = s; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  /// Fraction of the velocity kept after one second of gliding.
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float r) { decelerationRate_ = r; }

  /// Content movement in canvas units per second.
  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool dragging() const { return dragging_; }

  Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  /// Moves the content at once and stops any glide; values are not clamped (an elastic or
  /// clamped view brings the content back inside).
  void SetNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

  /// After the content moved, with the new normalised position.
  UiEvent<Vec2> onValueChanged;

  // Sent by the UiSystem, positions in screen pixels.
  void OnInitializePotentialDrag();
  void OnBeginDrag(Vec2 screenPoint);
  void OnDrag(Vec2 screenPoint);
  void OnEndDrag(Vec2 screenPoint);

 protected:
  void LateUpdate() override;

 private:
  struct Bounds {
    Vec2 min{0, 0}, max{0, 0};
    Vec2 size() const { return max - min; }
  };
  bool IsActive() const;
  Bounds ViewBounds() const;
  /// The content's bounding box in viewport space, grown to at least the viewport's size.
  Bounds ContentBounds() const;
  Vec2 CalculateOffset(Vec2 delta) const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float value, int axis);
  void SetContentAnchoredPosition(Vec2 p);
  std::optional<Vec2> ScreenToViewport(Vec2 screenPoint) const;

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;

  Vec2 velocity_{0, 0};
  bool dragging_ = false;
  Vec2 pointerStartLocal_{0, 0};
  Vec2 contentStartPosition_{0, 0};
  std::optional<Vec2> prevPosition_;
};

}  // namespace engine::ui
