// Canvas walk: layout, canvas groups and masks flattened into nodes.
#include "engine/ui/canvas_walk.hpp"

#include <algorithm>
#include <functional>
#include <unordered_map>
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

// Hierarchy paths (as Scene::HierarchyPath gives them) for many objects at once: a board puts a
// canvas in each of hundreds of cells under one parent, and finding each cell among its siblings
// one by one would cost the square of their number. A large family is indexed once.
class SiblingIndex {
 public:
  explicit SiblingIndex(const Scene& scene) : scene_(scene) {}

  std::vector<std::ptrdiff_t> PathOf(const Transform& node) {
    std::vector<std::ptrdiff_t> path;
    for (const Transform* t = &node; t; t = t->parent()) path.push_back(IndexOf(*t));
    std::reverse(path.begin(), path.end());
    return path;
  }

 private:
  static constexpr std::size_t kSmallFamily = 16;
  using Entry = std::pair<const Transform*, std::ptrdiff_t>;

  std::ptrdiff_t IndexOf(const Transform& t) {
    const std::vector<Transform*>& family = t.parent() ? t.parent()->children() : scene_.roots();
    if (family.size() <= kSmallFamily) return std::find(family.begin(), family.end(), &t) - family.begin();
    auto [it, added] = families_.try_emplace(&family);
    std::vector<Entry>& index = it->second;
    if (added) {
      index.reserve(family.size());
      for (std::size_t i = 0; i < family.size(); ++i) index.emplace_back(family[i], static_cast<std::ptrdiff_t>(i));
      std::sort(index.begin(), index.end(), [](const Entry& a, const Entry& b) { return std::less<>{}(a.first, b.first); });
    }
    const auto found = std::lower_bound(index.begin(), index.end(), &t,
                                        [](const Entry& e, const Transform* key) { return std::less<>{}(e.first, key); });
    return found != index.end() && found->first == &t ? found->second : static_cast<std::ptrdiff_t>(family.size());
  }

  const Scene& scene_;
  std::unordered_map<const std::vector<Transform*>*, std::vector<Entry>> families_;
};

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
  struct Keyed {
    int order;
    std::vector<std::ptrdiff_t> path;
    Canvas* canvas;
  };
  std::vector<Keyed> keyed;
  SiblingIndex siblings(scene);
  for (Component* c : scene.EnabledOf<Canvas>().items()) {
    if (!c) continue;
    auto* canvas = static_cast<Canvas*>(c);
    if (RootCanvasOf(canvas->gameObject()) == canvas)
      keyed.push_back({canvas->sortingOrder(), siblings.PathOf(canvas->transform()), canvas});
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.order != b.order ? a.order < b.order : a.path < b.path;
  });
  std::vector<Canvas*> out;
  out.reserve(keyed.size());
  for (const Keyed& k : keyed) out.push_back(k.canvas);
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
