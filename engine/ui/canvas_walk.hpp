// Canvas walk: the flattened, laid-out view of interface trees that drawing and hit testing share.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect.hpp"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace engine::ui {

class Canvas;

/// One active object of a canvas tree, in hierarchy order (parents before children).
struct UiNode {
  GameObject* object = nullptr;
  GraphicContext context;
  bool blocksRaycasts = true;
};

/// The enabled root canvases of the scene's active objects, back to front: by sorting order,
/// ties in hierarchy order. A canvas below another canvas's root belongs to that tree.
std::vector<Canvas*> RootCanvases(const Scene& scene);

/// Active nodes of one canvas tree laid out for a screen of that size.
std::vector<UiNode> WalkCanvas(const Canvas& canvas, Vec2 screenSize);

/// A child's world matrix and rectangle (none without a RectTransform) from its parent's.
struct Placement {
  Mat4 world{1.0f};
  std::optional<Rect> rect;
};
Placement PlaceChild(const Transform& child, const Mat4& parentWorld, const std::optional<Rect>& parentRect);

/// The root canvas of an object: the topmost Canvas on it or its ancestors.
Canvas* RootCanvasOf(const GameObject& obj);

}  // namespace engine::ui
