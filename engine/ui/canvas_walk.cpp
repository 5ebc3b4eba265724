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
  // Hierarchy order is the order a depth-first walk meets the canvases, and the first canvas the
  // walk meets on a branch is the root of everything below it. The walk goes only down the
  // branches that lead to an enabled canvas: a board puts one in each of hundreds of cells, and
  // ordering them by paths of sibling indices would search each cell among all the others.
  using Enabled = std::pair<const Transform*, const Canvas*>;
  using Link = std::pair<const Transform*, const Transform*>;  // parent (none for a root), child
  std::vector<Enabled> enabled;
  std::vector<Link> links;
  for (Component* c : scene.EnabledOf<Canvas>().items()) {
    if (!c) continue;
    enabled.emplace_back(&c->transform(), static_cast<const Canvas*>(c));
    for (const Transform* t = &c->transform(); t; t = t->parent()) links.emplace_back(t->parent(), t);
  }
  std::sort(enabled.begin(), enabled.end(), std::less<>{});
  std::sort(links.begin(), links.end(), std::less<>{});
  links.erase(std::unique(links.begin(), links.end()), links.end());

  std::vector<Canvas*> out;
  std::vector<const Transform*> stack;
  // The children of `parent` that lead somewhere, pushed so that the first in order comes off first.
  const auto push = [&](const Transform* parent, const PoolVector<Transform*>& family) {
    const auto lo = std::lower_bound(links.begin(), links.end(), Link{parent, nullptr}, std::less<>{});
    auto hi = lo;
    while (hi != links.end() && hi->first == parent) ++hi;
    if (lo == hi) return;
    if (hi - lo == 1) {  // a cell's clue layer leads to one canvas: no need to know where it sits
      stack.push_back(lo->second);
      return;
    }
    for (auto t = family.rbegin(); t != family.rend(); ++t)
      if (std::binary_search(lo, hi, Link{parent, *t}, std::less<>{})) stack.push_back(*t);
  };
  push(nullptr, scene.roots());
  while (!stack.empty()) {
    const Transform* t = stack.back();
    stack.pop_back();
    if (Canvas* first = t->gameObject().GetComponent<Canvas>()) {
      // The root of this tree, shown only when it is enabled itself.
      if (std::binary_search(enabled.begin(), enabled.end(), Enabled{t, first}, std::less<>{})) out.push_back(first);
      continue;
    }
    push(t, t->children());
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
