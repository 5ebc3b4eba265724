// ScrollRect: bounds, dragging, normalised positions, elastic return and inertia.
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <limits>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace engine::ui {

namespace {

// Keeps a content rectangle positioned against a viewport, with both boxes measured in the
// viewport's local space. Drag events set the content's position directly from the pointer, while
// LateUpdate measures the drag's speed, then runs the glide or the elastic return once the pointer
// lets go. Both paths ask CalculateOffset how far the content must shift to cover the view again,
// and they share velocity_, dragging_ and prevPosition_. The bounds helpers dereference content
// and viewport unchecked, so each entry point tests for both first.
constexpr float kEdgeTolerance = 0.001f;

// How far a pull past the edge moves the content: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  const float sign = overStretching < 0 ? -1.0f : 1.0f;
  // The result grows with the pull but stays below viewSize: in a 200-unit view a pull of 100
  // gives (1 - 1 / 1.275) * 200, about 43.
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring toward target (the game-programming classic); updates velocity.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps the division below finite when the elasticity is set to 0.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True when the step lands on or beyond the target, seen from the side it started on; it then
  // stops there instead of swinging back.
  if ((target - current > 0) == (out > target)) {  // never overshoot
    out = target;
    velocity = 0;
  }
  return out;
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  // Without a viewport of its own, the view is the RectTransform on the same object; the
  // destroyed() test comes first because gameObject() is used only on a live component.
  return destroyed() ? nullptr : gameObject().GetComponent<RectTransform>();
}

bool ScrollRect::IsActive() const { return isActiveAndEnabled() && content_ && viewport(); }

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const Rect r = viewport()->rect();
  return {r.min, r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* view = viewport();
  RectTransform* content = content_.Get();
  // The content normally lies below the viewport; otherwise go through world space, where a
  // collapsed (zero-scale) view has no usable inverse and the content counts as filling it.
  Mat4 toView(1.0f);
  if (auto m = LayoutMatrixRelativeTo(content->transform(), view->transform())) {
    toView = *m;
  } else {
    toView = glm::inverse(LayoutLocalToWorld(view->transform())) * LayoutLocalToWorld(content->transform());
  }
  const auto c = Corners(toView, content->rect());
  // Seeded with a corner rather than zeros, so the viewport's origin is not pulled into the box.
  Bounds b{Vec2(c[0]), Vec2(c[0])};
  for (const Vec3& p : c) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return ViewBounds();
    b.min = glm::min(b.min, Vec2(p));
    b.max = glm::max(b.max, Vec2(p));
  }
  // Content smaller than the view is padded around its pivot, so it rests where the pivot says.
  const Bounds v = ViewBounds();
  const Vec2 pivot = content->pivot();
  Vec2 size = b.size();
  Vec2 center = (b.min + b.max) * 0.5f;
  for (int a = 0; a < 2; ++a) {
    const float excess = v.size()[a] - size[a];
    if (excess > 0) {
      // With pivot 0, content spanning 0 to 100 in a 0 to 200 view has an excess of 100, so the
      // centre moves from 50 to 100 and the padding all lands on the far side.
      center[a] -= excess * (pivot[a] - 0.5f);
      size[a] = v.size()[a];
    }
  }
  return {center - size * 0.5f, center + size * 0.5f};
}

// The correction that brings the content back over the view after a move by delta; zero means it
// already covers it. With the view at 0 to 200 and content at 30 to 330, minOffset is -30 and the
// content must go 30 left. Since ContentBounds is never smaller than the view, a gap can open on
// one side of an axis at a time.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset{0, 0};
  if (movementType_ == MovementType::Unrestricted) return offset;
  const Bounds v = ViewBounds();
  Bounds c = ContentBounds();
  c.min += delta;
  c.max += delta;
  if (horizontal_) {
    const float minOffset = v.min.x - c.min.x, maxOffset = v.max.x - c.max.x;
    if (minOffset < -kEdgeTolerance)
      offset.x = minOffset;
    else if (maxOffset > kEdgeTolerance)
      offset.x = maxOffset;
  }
  if (vertical_) {
    const float minOffset = v.min.y - c.min.y, maxOffset = v.max.y - c.max.y;
    if (maxOffset > kEdgeTolerance)
      offset.y = maxOffset;
    else if (minOffset < -kEdgeTolerance)
      offset.y = minOffset;
  }
  return offset;
}

float ScrollRect::NormalizedPosition(int axis) const {
  if (!content_ || !viewport()) return 0;
  const Bounds v = ViewBounds(), c = ContentBounds();
  const float hidden = c.size()[axis] - v.size()[axis];
  if (hidden <= kEdgeTolerance) return v.min[axis] > c.min[axis] + kEdgeTolerance ? 1.0f : 0.0f;
  // View 0 to 200 over content -75 to 225: 100 units are hidden and 75 of them lie before the
  // view, giving 0.75.
  return (v.min[axis] - c.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  // The axes go one after the other, and the second call measures the bounds again after the first
  // has moved the content.
  SetNormalizedPosition(p.x, 0);
  SetNormalizedPosition(p.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* content = content_.Get();
  if (!content || !viewport() || !std::isfinite(value)) return;
  const Bounds v = ViewBounds(), c = ContentBounds();
  const float hidden = c.size()[axis] - v.size()[axis];
  const float contentMin = v.min[axis] - value * hidden;
  Vec2 anchored = content->anchoredPosition();
  // Moves by the difference between the wanted and present lower edge, so the content's anchors
  // and pivot need not be known here.
  const float target = anchored[axis] + contentMin - c.min[axis];
  if (std::abs(anchored[axis] - target) > 0.01f) {
    anchored[axis] = target;
    content->SetAnchoredPosition(anchored);
    velocity_[axis] = 0;
  }
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
  RectTransform* content = content_.Get();
  const Vec2 now = content->anchoredPosition();
  if (!horizontal_) p.x = now.x;
  if (!vertical_) p.y = now.y;
  if (p != now) content->SetAnchoredPosition(p);
}

std::optional<Vec2> ScrollRect::ScreenToViewport(Vec2 screenPoint) const {
  return ScreenToLocal(LayoutLocalToWorld(viewport()->transform()), screenPoint);
}

void ScrollRect::OnInitializePotentialDrag() { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(Vec2 screenPoint) {
  if (!IsActive()) return;
  const auto local = ScreenToViewport(screenPoint);
  if (!local) return;
  // Pointer and content are both recorded at the start, and each OnDrag works from this pair, so
  // corrections at an edge do not add up from one event to the next.
  pointerStartLocal_ = *local;
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(Vec2 screenPoint) {
  if (!dragging_ || !IsActive()) return;
  const auto local = ScreenToViewport(screenPoint);
  if (!local) return;
  Vec2 position = contentStartPosition_ + (*local - pointerStartLocal_);
  const Vec2 offset = CalculateOffset(position - content_->anchoredPosition());
  // Puts the content exactly at the edge; the elastic case then gives back a damped part of the
  // pull, so 100 past the edge of a 200-unit view shows as about 43.
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    const Vec2 viewSize = ViewBounds().size();
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0) position[a] -= RubberDelta(offset[a], viewSize[a]);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(Vec2) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  if (!IsActive()) return;
  const float dt = services().time.unscaledDeltaTime();
  RectTransform* content = content_.Get();
  const Vec2 anchored = content->anchoredPosition();
  // The first active frame starts from the present position, so it reports no change and measures
  // no drag speed.
  if (!prevPosition_) prevPosition_ = anchored;

  if (dt > 0) {
    const Vec2 offset = CalculateOffset({0, 0});
    if (!dragging_ && (offset != Vec2(0, 0) || velocity_ != Vec2(0, 0))) {
      Vec2 position = anchored;
      for (int a = 0; a < 2; ++a) {
        if (movementType_ == MovementType::Elastic && offset[a] != 0) {
          float speed = velocity_[a];
          // The spring starts from the glide's velocity, so content flung past an edge slows and
          // turns back smoothly.
          position[a] = SmoothDamp(anchored[a], anchored[a] + offset[a], speed, elasticity_, dt);
          velocity_[a] = std::abs(speed) < 1 ? 0 : speed;
        } else if (inertia_) {
          // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a speed of
          // 1000 falls to about 367 after half a second.
          velocity_[a] *= std::pow(decelerationRate_, dt);
          if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
          position[a] += velocity_[a] * dt;
        } else {
          velocity_[a] = 0;
        }
      }
      if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - anchored);
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_) {
      const Vec2 newVelocity = (content->anchoredPosition() - *prevPosition_) / dt;
      // Blends toward the newest speed to smooth uneven pointer input: a 0.02 s frame takes 20% of
      // it, and frames of 0.1 s or longer take it whole.
      velocity_ = glm::mix(velocity_, newVelocity, std::min(1.0f, dt * 10));
    }
  }

  const Vec2 now = content->anchoredPosition();
  if (now != *prevPosition_) {
    // Stored before the event, so a handler that moves the content again is noticed on the next
    // update.
    prevPosition_ = now;
    onValueChanged.Invoke(normalizedPosition());
  }
}

}  // namespace engine::ui
