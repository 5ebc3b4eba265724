// Canvas walk: layout, canvas groups and masks flattened into nodes.
#include "engine/ui/canvas_walk.hpp"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_mask_2d.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace engine::ui {

namespace {

struct Inherited {
  float alpha = 1;
  bool blocksRaycasts = true;
  std::optional<Vec4> clip;
};

void Visit(GameObject& go, const Placement& place, Inherited in, bool worldSpace, std::vector<UiNode>& out) {
  for (const CanvasGroup* g : go.GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    if (g->ignoreParentGroups()) {
      in.alpha = g->alpha();
      in.blocksRaycasts = g->blocksRaycasts();
    } else {
      in.alpha *= g->alpha();
      in.blocksRaycasts = in.blocksRaycasts && g->blocksRaycasts();
    }
  }
  const Rect rect = place.rect.value_or(Rect{});
  if (!worldSpace && place.rect) {
    for (const RectMask2D* m : go.GetComponents<RectMask2D>()) {
      if (!m->enabled()) continue;
      const Vec4 box = BoundingBox(Corners(place.world, rect));
      in.clip = in.clip ? Intersect(*in.clip, box) : box;
    }
  }

  UiNode node;
  node.object = &go;
  node.context.world = place.world;
  node.context.rect = rect;
  if (const auto* rt = go.GetComponent<RectTransform>()) node.context.pivot = rt->pivot();
  node.context.alpha = in.alpha;
  node.context.clip = in.clip;
  node.context.worldSpace = worldSpace;
  node.blocksRaycasts = in.blocksRaycasts;
  out.push_back(node);

  for (Transform* c : go.transform().children()) {
    GameObject& child = c->gameObject();
    if (!child.activeSelf()) continue;
    Visit(child, PlaceChild(*c, place.world, place.rect), in, worldSpace, out);
  }
}

}  // namespace

Placement PlaceChild(const Transform& child, const Mat4& parentWorld, const std::optional<Rect>& parentRect) {
  Placement p;
  Vec3 position = child.localPosition();
  if (const auto* rt = child.gameObject().GetComponent<RectTransform>()) {
    const Vec2 xy = rt->LayoutLocalPosition(parentRect);
    position.x = xy.x;
    position.y = xy.y;
    p.rect = rt->RectIn(parentRect);
  }
  p.world = parentWorld * LocalMatrix(position, child.localRotation(), child.localScale());
  return p;
}

Canvas* RootCanvasOf(const GameObject& obj) {
  Canvas* root = nullptr;
  for (const Transform* t = &obj.transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return root;
}

std::vector<Canvas*> RootCanvases(const Scene& scene) {
  // Root canvases never nest, so hierarchy order is the order a depth-first walk meets them. The
  // walk goes only down the branches that lead to one: a board puts a canvas in each of hundreds
  // of cells, and ordering them by paths of sibling indices would search each cell among all.
  using Found = std::pair<const Transform*, Canvas*>;
  std::vector<Found> found;
  std::vector<const Transform*> onTheWay;  // the canvases' objects and their ancestors
  for (Component* c : scene.EnabledOf<Canvas>().items()) {
    if (!c) continue;
    auto* canvas = static_cast<Canvas*>(c);
    if (RootCanvasOf(canvas->gameObject()) != canvas) continue;
    found.emplace_back(&canvas->transform(), canvas);
    for (const Transform* t = &canvas->transform(); t; t = t->parent()) onTheWay.push_back(t);
  }
  const auto byNode = [](const Found& a, const Found& b) { return std::less<>{}(a.first, b.first); };
  std::sort(found.begin(), found.end(), byNode);
  std::sort(onTheWay.begin(), onTheWay.end(), std::less<>{});
  onTheWay.erase(std::unique(onTheWay.begin(), onTheWay.end()), onTheWay.end());

  std::vector<Canvas*> out;
  out.reserve(found.size());
  std::vector<const Transform*> stack;
  for (auto r = scene.roots().rbegin(); r != scene.roots().rend(); ++r) stack.push_back(*r);
  while (!stack.empty() && out.size() < found.size()) {
    const Transform* t = stack.back();
    stack.pop_back();
    if (!std::binary_search(onTheWay.begin(), onTheWay.end(), t, std::less<>{})) continue;
    const auto hit = std::lower_bound(found.begin(), found.end(), Found{t, nullptr}, byNode);
    if (hit != found.end() && hit->first == t) {
      out.push_back(hit->second);
      continue;  // nothing below a root canvas is one
    }
    const auto& children = t->children();
    for (auto c = children.rbegin(); c != children.rend(); ++c) stack.push_back(*c);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  return out;
}

std::vector<UiNode> WalkCanvas(const Canvas& canvas, Vec2 screenSize) {
  std::vector<UiNode> out;
  Placement root;
  root.world = canvas.RootMatrix(screenSize);
  root.rect = canvas.RootRect(screenSize);
  Visit(canvas.gameObject(), root, Inherited{}, canvas.renderMode() == RenderMode::WorldSpace, out);
  return out;
}

}  // namespace engine::ui
