// Root canvases: the enabled, outermost canvases of active objects, by sorting order, then hierarchy.
#include "engine/ui/canvas_walk.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/ui/ui_fixture.hpp"

namespace uitest {
namespace {

class RootCanvasesTest : public UiTest {
 protected:
  // What the order means, said the slow way: outermost canvases by sorting order, ties in the
  // scene's depth-first order (AllObjects' order, kept by the stable sort).
  std::vector<Canvas*> Expected() {
    std::vector<Canvas*> roots;
    for (GameObject* go : scene.AllObjects()) {
      auto* c = go->GetComponent<Canvas>();
      if (c && c->isActiveAndEnabled() && RootCanvasOf(*go) == c) roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return roots;
  }

  Canvas& CanvasUnder(Transform& parent, const std::string& name, int order = 0) {
    GameObject& go = scene.CreateObject(name, &parent);
    go.AddComponent<RectTransform>();
    Canvas& c = go.AddComponent<Canvas>();
    c.SetRenderMode(RenderMode::WorldSpace);
    c.SetSortingOrder(order);
    return c;
  }
};

TEST_F(RootCanvasesTest, OutermostEnabledCanvasesBySortingOrderThenHierarchy) {
  // A board: a canvas in the clue layer of each of many cells, made out of hierarchy order.
  GameObject& board = scene.CreateObject("board");
  std::vector<Transform*> cells;
  for (int i = 0; i < 40; ++i)
    cells.push_back(&scene.CreateObject("cell" + std::to_string(i), &board.transform()).transform());
  std::vector<Canvas*> fills;
  for (int i = 39; i >= 0; i -= 3) {
    Transform& layer = scene.CreateObject("layer", cells[static_cast<std::size_t>(i)]).transform();
    fills.push_back(&CanvasUnder(layer, "fill" + std::to_string(i), i % 2));
  }
  CanvasUnder(fills[0]->transform(), "nested");         // inside another tree: not a root
  Canvas& hiddenAbove = CanvasUnder(*cells[5], "off");  // a disabled canvas still owns its tree
  CanvasUnder(hiddenAbove.transform(), "under off");
  hiddenAbove.SetEnabled(false);
  scene.CreateObject("after").AddComponent<Canvas>();  // a later root of the scene

  const auto check = [&](const char* when) {
    EXPECT_EQ(RootCanvases(scene), Expected()) << when;
    EXPECT_GT(RootCanvases(scene).size(), 10u) << when;
  };
  check("built");
  cells[39]->SetSiblingIndex(0);
  cells[0]->SetSiblingIndex(20);
  check("cells reordered");
  fills[2]->transform().SetParent(cells[1], false);
  board.transform().SetAsLastSibling();
  check("a canvas moved to another cell, the board to the end");
  fills[3]->SetSortingOrder(-5);
  fills[4]->gameObject().SetActive(false);
  check("one sorted first, one hidden");
}

}  // namespace
}  // namespace uitest
