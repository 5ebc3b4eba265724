// RectTransform: anchors, pivot, anchored position and size, and how they reach the Transform.
#include "engine/ui/rect_transform.hpp"

#include "engine/core/change_stamp.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace engine::ui {

namespace {

// Turns anchors, pivot, anchored position and size delta into rectangles and local positions,
// while accepting positions written straight to the Transform. ApplyLayout is the meeting point:
// it takes over an outside write, places the node and records the position, parent and parent
// rectangle that the next call compares with. Setters that change the extent run it before
// touching the fields, so that an outside write is read against the old layout, then pass the new
// rectangle down the subtree. A node without a RectTransform gives its children no parent
// rectangle, but the walk goes on below it.
void SyncNode(Transform& t, const std::optional<Rect>& parentRect) {
  std::optional<Rect> own;
  if (auto* rt = t.gameObject().GetComponent<RectTransform>()) {
    rt->ApplyLayout(parentRect);
    own = rt->RectIn(parentRect);
  }
  for (Transform* c : t.children()) SyncNode(*c, own);
}

}  // namespace

RectTransform* RectTransform::parentRectTransform() const {
  Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

std::optional<Rect> RectTransform::ParentRect() const {
  if (const RectTransform* p = parentRectTransform()) return p->rect();
  return std::nullopt;
}

Rect RectTransform::RectIn(const std::optional<Rect>& parentRect) const {
  Vec2 size = sizeDelta_;
  if (parentRect) {
    // The size delta adds to the anchored span: anchors 0 to 1 in a parent 400 wide with a delta
    // of -20 give 380.
    size = (anchorMax_ - anchorMin_) * parentRect->size + sizeDelta_;
  } else if (const auto* canvas = gameObject().GetComponent<Canvas>();
             canvas && canvas->renderMode() == RenderMode::ScreenSpaceOverlay) {
    // A screen-space canvas with no parent rectangle takes the canvas size and ignores its size
    // delta.
    size = canvas->size();
  }
  // The local origin is the pivot: a width of 380 with pivot 0.5 starts at -190.
  return Rect{-pivot_ * size, size};
}

Rect RectTransform::rect() const {
  const RectTransform* parent = parentRectTransform();
  if (!parent) return RectIn(std::nullopt);
  // Anchors together: the size is the size delta whatever the parent's (even a parent of no
  // finite size), so asking for a rectangle walks up only to the nearest stretched one.
  if (anchorMin_ == anchorMax_) return Rect{-pivot_ * sizeDelta_, sizeDelta_};
  return RectIn(parent->rect());
}

Vec2 RectTransform::AnchorReference(const std::optional<Rect>& parentRect) const {
  if (!parentRect) return {0, 0};
  // The pivot picks the point between the anchors: anchors 0 and 0.5 with pivot 0.5 give 0.25,
  // which in a parent from -200 with width 400 is -100.
  const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return parentRect->min + parentRect->size * anchor;
}

// Compares x and y with what the last layout placed; z is not part of the layout.
bool RectTransform::MovedFromOutside() const {
  const Vec3& lp = transform().localPosition();
  return lp.x != lastLocal_.x || lp.y != lastLocal_.y;
}

Vec2 RectTransform::EffectiveAnchored(const std::optional<Rect>& parentRect) const {
  if (!MovedFromOutside()) return anchoredPosition_;
  // Under the same parent the write was made against the rectangle of the last layout, so it is
  // measured from there. After a change of parent the old rectangle means nothing and the new one
  // is used.
  const auto& then = transform().parent() == lastParent_ ? lastParentRect_ : parentRect;
  return Vec2(transform().localPosition()) - AnchorReference(then);
}

Vec2 RectTransform::LayoutLocalPosition(const std::optional<Rect>& parentRect) const {
  // An outside write under an unchanged parent rectangle stands exactly as written.
  if (MovedFromOutside() && (transform().parent() != lastParent_ || lastParentRect_ == parentRect))
    return Vec2(transform().localPosition());
  // With an outside write this runs only when the parent rectangle changed: x written as 70
  // against an old reference of 50 is an anchored 20, so a new reference of 100 places it at 120.
  return AnchorReference(parentRect) + EffectiveAnchored(parentRect);
}

Vec2 RectTransform::anchoredPosition() const { return EffectiveAnchored(ParentRect()); }

void RectTransform::ApplyLayout(const std::optional<Rect>& parentRect) {
  const Vec3 lp = transform().localPosition();
  const Vec2 placed = LayoutLocalPosition(parentRect);
  // Must come before the position and the last* fields are written, since those make the outside
  // write undetectable.
  anchoredPosition_ = EffectiveAnchored(parentRect);
  if (placed.x != lp.x || placed.y != lp.y) transform().SetLocalPosition({placed.x, placed.y, lp.z});
  lastLocal_ = placed;
  lastParent_ = transform().parent();
  lastParentRect_ = parentRect;
}

void RectTransform::SyncChildren() {
  // Leaves before rect(), which may climb through several stretched ancestors.
  if (transform().children().empty()) return;
  const std::optional<Rect> own = rect();
  for (Transform* c : transform().children()) SyncNode(*c, own);
}

void RectTransform::SyncSubtree() {
  const std::optional<Rect> parent = ParentRect();
  ApplyLayout(parent);
  const std::optional<Rect> own = RectIn(parent);
  for (Transform* c : transform().children()) SyncNode(*c, own);
}

RectTransform::ExtentWatch::~ExtentWatch() {
  // Runs as the setter returns, comparing the extent with the values held since its start. A
  // setter that stores equal values, or moves only the anchored position, does not bump the stamp
  // here.
  if (min != rect.anchorMin_ || max != rect.anchorMax_ || pivot != rect.pivot_ || size != rect.sizeDelta_)
    ChangeStamp::Bump();
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  const ExtentWatch watch(*this);
  anchoredPosition_ = p;
  lastLocal_ = Vec2(transform().localPosition());  // this write wins over any outside one
  // Children need no sync: they are laid out in this node's local rectangle, which a move leaves
  // as it was.
  ApplyLayout(ParentRect());
}

void RectTransform::SetSizeDelta(Vec2 s) {
  const ExtentWatch watch(*this);
  ApplyLayout(ParentRect());
  sizeDelta_ = s;
  SyncChildren();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  const ExtentWatch watch(*this);
  const auto parent = ParentRect();
  ApplyLayout(parent);
  anchorMin_ = min;
  anchorMax_ = max;
  // The anchored position is kept, so the node moves along with its new anchor reference.
  ApplyLayout(parent);
  SyncChildren();
}

void RectTransform::SetLayout(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta) {
  const ExtentWatch watch(*this);
  const auto parent = ParentRect();
  ApplyLayout(parent);  // an outside write is taken over against the old layout first
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  pivot_ = pivot;
  sizeDelta_ = sizeDelta;
  anchoredPosition_ = anchoredPosition;
  lastLocal_ = Vec2(transform().localPosition());  // this write wins over any outside one
  ApplyLayout(parent);
  SyncChildren();
}

void RectTransform::SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetPivot(Vec2 v) {
  const ExtentWatch watch(*this);
  const auto parent = ParentRect();
  ApplyLayout(parent);
  pivot_ = v;
  ApplyLayout(parent);
  SyncChildren();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
Vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vec2(1, 1) - pivot_); }

void RectTransform::SetOffsetMin(Vec2 v) {
  const ExtentWatch watch(*this);
  const auto parent = ParentRect();
  ApplyLayout(parent);
  // Moves the lower-left edges and keeps the upper-right ones. With pivot 0.5, size 100 and
  // anchored 0, going from -50 to -30 gives offset 20, size 80 and anchored 10, so the upper edge
  // stays at 10 + 40 = 50.
  const Vec2 offset = v - offsetMin();
  sizeDelta_ -= offset;
  anchoredPosition_ += offset * (Vec2(1, 1) - pivot_);
  ApplyLayout(parent);
  SyncChildren();
}

void RectTransform::SetOffsetMax(Vec2 v) {
  const ExtentWatch watch(*this);
  const auto parent = ParentRect();
  ApplyLayout(parent);
  const Vec2 offset = v - offsetMax();
  sizeDelta_ += offset;
  // The pivot share of the growth keeps the lower-left edges still: with pivot 0.5, growing 100 to
  // 120 moves the anchored position by 10.
  anchoredPosition_ += offset * pivot_;
  ApplyLayout(parent);
  SyncChildren();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const auto parent = ParentRect();
  const int i = static_cast<int>(axis);
  const float parentSize = parent ? parent->size[i] : 0.0f;
  Vec2 s = sizeDelta_;
  // RectIn solved for the delta: a size of 300 in a parent of 400 with anchors 0.25 and 0.75 needs
  // 300 - 200 = 100. Without a parent rectangle the delta is the size itself.
  s[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(s);
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const { return Corners(LayoutLocalToWorld(transform()), rect()); }

}  // namespace engine::ui
