// RectTransform: a layout rectangle placed by anchors, pivot, anchored position and size in its parent's.
#pragma once

#include <array>
#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/rect.hpp"

namespace engine::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };

/// Sits beside the object's Transform, which keeps the hierarchy, rotation, scale and z.
///
/// - size = (anchorMax - anchorMin) * parentSize + sizeDelta
/// - anchoredPosition is the pivot's offset from the anchor reference point, the point between
///   the two anchors picked by the pivot, in the parent's rectangle
/// - rect() is in the object's own local space: min = -pivot * size
///
/// The local x and y of the Transform are written from the anchored position. A direct write to the
/// Transform's local position (a tween, SetParent keeping the world placement) is taken over as
/// the new anchored position. When the parent's rectangle changes, the anchored position holds and
/// the local position follows: at once for changes made through a RectTransform, at the interface
/// system's layout pass for anything else (a new parent, a resized window). Drawing and hit
/// testing never wait for that pass.
class RectTransform : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition() const;
  /// Changing anchors or pivot keeps the anchored position and the size delta, so the rectangle moves.
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 p);
  void SetSizeDelta(Vec2 s);
  /// Lower-left and upper-right corners relative to the anchors (margins of a stretched rect).
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  /// Makes the size along one axis `size` under the parent's current size.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Anchors, pivot, anchored position and size delta at once, as the four setters in that order
  /// would leave them, with one layout of the node instead of one per setter.
  void SetLayout(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);

  Rect rect() const;
  /// Bottom-left, top-left, top-right, bottom-right in world space: screen pixels under a
  /// screen-space canvas, world units under a world-space one.
  std::array<Vec3, 4> GetWorldCorners() const;

  /// The parent's RectTransform; nullptr when the parent has none or there is no parent.
  RectTransform* parentRectTransform() const;
  /// The parent's rectangle; none when there is no parent RectTransform (anchors then refer to
  /// the parent's origin and the size is sizeDelta, except on a screen-space canvas root).
  std::optional<Rect> ParentRect() const;

  // Layout, shared with the interface system. Pure functions of the authored values.
  Rect RectIn(const std::optional<Rect>& parentRect) const;
  Vec2 LayoutLocalPosition(const std::optional<Rect>& parentRect) const;
  /// Writes the layout into the Transform for this node, then for every descendant.
  void SyncSubtree();
  /// Writes this node's layout into its Transform (taking over an outside write first).
  void ApplyLayout(const std::optional<Rect>& parentRect);

 private:
  // Bumps the change stamp when a setter changes the rectangle's extent (anchors, pivot, size);
  // a move reaches the transform, which bumps by itself.
  struct ExtentWatch {
    explicit ExtentWatch(const RectTransform& r)
        : rect(r), min(r.anchorMin_), max(r.anchorMax_), pivot(r.pivot_), size(r.sizeDelta_) {}
    ~ExtentWatch();
    const RectTransform& rect;
    Vec2 min, max, pivot, size;
  };
  Vec2 AnchorReference(const std::optional<Rect>& parentRect) const;
  bool MovedFromOutside() const;
  /// The anchored position, an outside write taken over against the parent's rectangle as it
  /// was at the last layout (the write came after it), or the new parent's after a re-parenting.
  Vec2 EffectiveAnchored(const std::optional<Rect>& parentRect) const;
  void SyncChildren();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{0, 0};
  Vec2 sizeDelta_{100, 100};
  // As of the last layout of this node: the local x, y written or taken over, and the parent
  // (identity only, never dereferenced) with its rectangle.
  Vec2 lastLocal_{0, 0};
  const Transform* lastParent_ = nullptr;
  std::optional<Rect> lastParentRect_;
};

}  // namespace engine::ui
