/*
 * Checks the layout arithmetic of rectangles: from anchors, pivot, position and size delta to a
 * local rect in canvas units and to corners in screen pixels. The scale factor is tested on its
 * own first, since it links the two. The other tests place rectangles with MakeRect, run a frame
 * so that the canvas is laid out for the current window, and read the results back; a few skip the
 * frame on purpose, to show that a setter takes effect at once. Later tests change the window, the
 * parent or the local position and check which values must hold and which must follow.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui/ui_fixture.hpp"

namespace uitest {
namespace {

::testing::AssertionResult Near(Vec2 a, Vec2 b, float tol = 1e-3f) {
  // A NaN coordinate fails, since any comparison with it is false. The failure text carries both
  // points, which a plain bool would lose.
  if (std::abs(a.x - b.x) <= tol && std::abs(a.y - b.y) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
}

TEST(CanvasScale, FactorByModeAndWindow) {
  struct Case {
    Vec2 screen;
    ScaleMode mode;
    float match;
    float expected;
  } cases[] = {
      {{540, 960}, ScaleMode::Expand, 0, 0.5f},
      {{1080, 1920}, ScaleMode::Expand, 0, 1},
      {{1920, 1080}, ScaleMode::Expand, 0, 0.5625f},  // portrait layout kept whole on a wide window
      {{1920, 1080}, ScaleMode::MatchWidthOrHeight, 0.5f, 1},
      {{1920, 1080}, ScaleMode::MatchWidthOrHeight, 0, 1920 / 1080.0f},
      {{1920, 1080}, ScaleMode::MatchWidthOrHeight, 1, 0.5625f},
      {{800, 600}, ScaleMode::ConstantPixelSize, 0, 1},
      {{0, 960}, ScaleMode::Expand, 0, 0},  // minimised window: no layout
  };
  // The reference size is 1080 x 1920. For a 1920 x 1080 window the ratios are 1.778 in width and
  // 0.5625 in height: Expand takes the smaller, match 0 the width's and match 1 the height's.
  // Match 0.5 gives 1, the geometric mean of the two; a plain average would give 1.17.
  for (const auto& c : cases) {
    CanvasScaler s;
    s.mode = c.mode;
    s.matchWidthOrHeight = c.match;
    EXPECT_NEAR(ScaleFactor(s, c.screen), c.expected, 1e-5f) << c.screen.x << "x" << c.screen.y;
  }
}

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, RectAndScreenCornersFromAnchorsPivotAndSize) {
  // Canvas 1080 × 1920 units on a 540 × 960 screen: screen = canvas / 2 + (270, 480).
  struct Case {
    const char* name;
    // The values come in the order anchored position, size delta, lower anchor, upper anchor,
    // pivot. Anchors and pivot that are left out sit at the centre.
    RectLayout layout;
    // Measured in units from the rectangle's own pivot, as minimum corner and size. With pivot (0,
    // 1) the minimum is therefore (0, -height).
    Rect rect;
    Vec2 screenMin, screenMax;
  } cases[] = {
      {"centred", {{0, 0}, {200, 100}}, {{-100, -50}, {200, 100}}, {220, 455}, {320, 505}},
      {"offset", {{100, -200}, {200, 100}}, {{-100, -50}, {200, 100}}, {270, 355}, {370, 405}},
      {"top-left corner", {{20, -30}, {100, 50}, {0, 1}, {0, 1}, {0, 1}}, {{0, -50}, {100, 50}}, {10, 920}, {60, 945}},
      {"stretched with margins",
       {{0, 0}, {-40, -40}, {0, 0}, {1, 1}},
       {{-520, -940}, {1040, 1880}},
       {10, 10},
       {530, 950}},
      {"bottom bar", {{0, 100}, {0, 200}, {0, 0}, {1, 0}, {0.5f, 0}}, {{-540, 0}, {1080, 200}}, {0, 50}, {540, 150}},
      {"bottom-right corner",
       {{-10, 10}, {100, 100}, {1, 0}, {1, 0}, {1, 0}},
       {{-100, 0}, {100, 100}},
       {485, 5},
       {535, 55}},
  };
  // Taking the stretched case: the parent is 1080 x 1920 and the size delta -40, so the size is
  // 1040 x 1880 and the minimum (-520, -940). Halved and moved by (270, 480), this gives pixels 10
  // to 530 and 10 to 950.
  for (const auto& c : cases) {
    RectTransform& rt = MakeRect(c.name, root(), c.layout);
    Frame();
    EXPECT_EQ(rt.rect(), c.rect) << c.name;
    const auto corners = rt.GetWorldCorners();
    EXPECT_TRUE(Near(Vec2(corners[0]), c.screenMin)) << c.name;
    EXPECT_TRUE(Near(Vec2(corners[2]), c.screenMax)) << c.name;
    // Corner 1 is the top left one: corners run from the bottom left up and then right.
    EXPECT_TRUE(Near(Vec2(corners[1]), {c.screenMin.x, c.screenMax.y})) << c.name;
    EXPECT_TRUE(Near(rt.anchoredPosition(), c.layout.anchoredPosition)) << c.name;
  }
}

TEST_F(RectTransformTest, ChildLaysOutInsideItsParentsRect) {
  RectTransform& panel = MakeRect("panel", root(), {{100, 0}, {400, 400}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}});
  // Stretched along the panel's top edge: the width is 400 - 100 = 300 and the height 50. The
  // pivot at the middle of its top puts the minimum at (-150, -50).
  RectTransform& child = MakeRect("child", panel.transform(), {{0, 0}, {-100, 50}, {0, 1}, {1, 1}, {0.5f, 1}});
  Frame();
  EXPECT_EQ(child.rect(), (Rect{{-150, -50}, {300, 50}}));
  // Panel's bottom-left is canvas (100, 0); the child hangs from its top edge, 50 units inset.
  const auto c = child.GetWorldCorners();
  EXPECT_TRUE(Near(Vec2(c[0]), {270 + 75, 480 + 175}));
  EXPECT_TRUE(Near(Vec2(c[2]), {270 + 225, 480 + 200}));
}

TEST_F(RectTransformTest, AnchoredPositionHoldsWhenTheWindowChangesShape) {
  RectTransform& corner = MakeRect("corner", root(), {{20, -30}, {100, 50}, {0, 1}, {0, 1}, {0, 1}});
  RectTransform& bar = MakeRect("bar", root(), {{0, 0}, {0, 100}, {0, 0}, {1, 0}, {0.5f, 0}});
  // The first size comes again at the end, so values that drifted during the changes would show.
  for (Vec2 screen : {Vec2(540, 960), Vec2(1920, 1080), Vec2(720, 720), Vec2(540, 960)}) {
    input.SetScreenSize(screen);
    Frame();
    // Read after the frame, since the factor belongs to the window size just set.
    const float f = canvas->scaleFactor();
    EXPECT_TRUE(Near(Vec2(corner.GetWorldCorners()[1]), {20 * f, screen.y - 30 * f})) << screen.x;
    EXPECT_TRUE(Near(corner.anchoredPosition(), {20, -30}));
    // The stretched bar spans the whole width at any shape.
    EXPECT_TRUE(Near(Vec2(bar.GetWorldCorners()[2]), {screen.x, 100 * f})) << screen.x;
    // With pivot (0, 1) the object's position is its top left corner, so the two must agree.
    EXPECT_TRUE(Near(Vec2(corner.transform().position()), Vec2(corner.GetWorldCorners()[1])));
  }
}

TEST_F(RectTransformTest, DirectWritesToTheLocalPositionBecomeTheAnchoredPosition) {
  RectTransform& icon = MakeRect("icon", root(), {{0, -100}, {50, 50}, {0.5f, 1}, {0.5f, 1}});
  Frame();
  const Vec3 lp = icon.transform().localPosition();
  // The write raises the icon by 100 units, which cancels its offset of -100 from the canvas top.
  // From here on the anchored position must read zero.
  icon.transform().SetLocalPosition({lp.x, lp.y + 100, lp.z});  // as a tween of the local y would
  EXPECT_TRUE(Near(icon.anchoredPosition(), {0, 0}));
  input.SetScreenSize({540, 1200});  // taller: the top moves, the icon with it
  Frame();
  EXPECT_TRUE(Near(icon.anchoredPosition(), {0, 0}));
  // The icon's centre now lies on the window's top edge, so half of its 50 units reaches above it.
  EXPECT_NEAR(icon.GetWorldCorners()[2].y, 1200 + 25 * canvas->scaleFactor(), 1e-3f);
}

TEST_F(RectTransformTest, ReparentedWithLocalValuesKeepsItsAnchoredPosition) {
  RectTransform& panel = MakeRect("panel", root(), {{0, 0}, {400, 400}});
  // Built away from its parent, as a template is, then attached keeping its local values.
  GameObject& row = scene.CreateObject("row");
  auto& rt = row.AddComponent<RectTransform>();
  rt.SetAnchors({0, 1}, {1, 1});
  rt.SetPivot({0.5f, 1});
  rt.SetSizeDelta({0, 80});
  rt.SetAnchoredPosition({0, -90});
  // Passing false keeps the local values. The width, zero while unparented, then comes from the
  // panel: 400 + 0, available before any frame has run.
  row.transform().SetParent(&panel.transform(), false);
  EXPECT_TRUE(Near(rt.anchoredPosition(), {0, -90}));
  EXPECT_EQ(rt.rect().size, Vec2(400, 80));
  Frame();
  // The panel's top edge is 200 units above its centre, and the row hangs 90 below that.
  EXPECT_TRUE(Near(Vec2(row.transform().localPosition()), {0, 200 - 90}));
}

TEST_F(RectTransformTest, SetLayoutLeavesWhatTheFourSettersLeave) {
  // Each node is laid out, moved from outside (as a tween does), then given a new layout, both
  // ways; a child shows the new rectangle reached the subtree.
  const RectLayout layouts[] = {
      {{20, -30}, {100, 50}, {0, 1}, {0, 1}, {0, 1}},
      {{0, 0}, {-100, 50}, {0, 1}, {1, 1}, {0.5f, 1}},
      {{15, 5}, {0, 0}, {0.2f, 0.1f}, {0.8f, 0.9f}, {0.25f, 0.75f}},
  };
  for (const RectLayout& l : layouts) {
    RectTransform* nodes[2];
    RectTransform* children[2];
    for (int way = 0; way < 2; ++way) {
      nodes[way] = &MakeRect("node", root(), {{5, 5}, {200, 100}});
      children[way] = &MakeRect("child", nodes[way]->transform(), {{0, 0}, {-10, -10}, {0, 0}, {1, 1}});
      Frame();
      // Moving the node shifts its anchored position, so both ways must overwrite a changed value
      // and not just the one MakeRect gave.
      nodes[way]->transform().SetLocalPosition({33, 44, 0});
      if (way == 0) {
        nodes[way]->SetAnchors(l.anchorMin, l.anchorMax);
        nodes[way]->SetPivot(l.pivot);
        nodes[way]->SetAnchoredPosition(l.anchoredPosition);
        nodes[way]->SetSizeDelta(l.sizeDelta);
      } else {
        // The order of arguments differs from RectLayout's: anchors and pivot come first here. All
        // are Vec2, so the compiler would not notice a swap.
        nodes[way]->SetLayout(l.anchorMin, l.anchorMax, l.pivot, l.anchoredPosition, l.sizeDelta);
      }
    }
    // Compared exactly and with no frame in between: both ways must give the same numbers, and the
    // child must have followed at once.
    EXPECT_EQ(nodes[1]->anchoredPosition(), nodes[0]->anchoredPosition());
    EXPECT_EQ(nodes[1]->anchoredPosition(), l.anchoredPosition);
    EXPECT_EQ(nodes[1]->rect(), nodes[0]->rect());
    EXPECT_EQ(nodes[1]->transform().localPosition(), nodes[0]->transform().localPosition());
    EXPECT_EQ(children[1]->transform().localPosition(), children[0]->transform().localPosition());
    EXPECT_EQ(children[1]->rect(), children[0]->rect());
  }
}

TEST_F(RectTransformTest, SizeAndOffsetSetters) {
  RectTransform& bar = MakeRect("bar", root(), {{0, 0}, {0, 100}, {0, 0}, {1, 0}, {0.5f, 0}});
  bar.SetSizeWithCurrentAnchors(Axis::Horizontal, 500);
  bar.SetSizeWithCurrentAnchors(Axis::Vertical, 300);
  // Across the stretched axis the size delta is what is added to the parent's width: 500 - 1080 =
  // -580. Vertically the anchors meet, so it is the height itself.
  EXPECT_EQ(bar.sizeDelta(), Vec2(500 - 1080, 300));
  EXPECT_EQ(bar.rect().size, Vec2(500, 300));

  RectTransform& panel = MakeRect("panel", root(), {{0, 0}, {0, 0}, {0, 0}, {1, 1}});
  // The offsets run from the anchors to the corners, so the margins are 10 left, 20 below, 30
  // right and 40 above.
  panel.SetOffsetMin({10, 20});
  panel.SetOffsetMax({-30, -40});
  EXPECT_EQ(panel.rect().size, Vec2(1080 - 40, 1920 - 60));
  Frame();  // world corners are screen pixels once the canvas is laid out for the screen
  const auto c = panel.GetWorldCorners();
  EXPECT_TRUE(Near(Vec2(c[0]), {5, 10}));
  EXPECT_TRUE(Near(Vec2(c[2]), {540 - 15, 960 - 20}));
}

// A rectangle with its anchors together keeps its size whatever happens above it; one stretched
// below it follows it, and only it.
TEST_F(RectTransformTest, ARectangleOfFixedSizeShieldsItsChildrenFromTheWindowAndItsParents) {
  RectTransform& outer = MakeRect("outer", root(), {{0, 0}, {-80, -80}, {0, 0}, {1, 1}});
  RectTransform& card = MakeRect("card", outer.transform(), {{0, 0}, {300, 200}});
  RectTransform& inset = MakeRect("inset", card.transform(), {{0, 0}, {-20, -10}, {0, 0}, {1, 1}});
  // Zero times NaN is NaN, so the card keeps its size in the last case only if an outer size that
  // is not finite never enters its sum, not even multiplied by a zero anchor span.
  const float nan = std::nanf("");
  const struct {
    const char* what;
    Vec2 screen;
    Vec2 outerSize;
  } cases[] = {
      {"window", kScreen, {-80, -80}},
      {"wider window", {1080, 960}, {-80, -80}},
      {"outer resized", kScreen, {-400, 10}},
      {"outer of no finite size", kScreen, {nan, nan}},
  };
  for (const auto& c : cases) {
    input.SetScreenSize(c.screen);
    outer.SetSizeDelta(c.outerSize);
    Frame();
    EXPECT_EQ(card.rect(), (Rect{{-150, -100}, {300, 200}})) << c.what;
    // The inset follows the card alone: 300 - 20 by 200 - 10, centred, in all four cases.
    EXPECT_EQ(inset.rect(), (Rect{{-140, -95}, {280, 190}})) << c.what;
  }
  // Half of outer's width, 500: the distance from its centre to its left edge.
  const float stretchedWidth = (1080 - 80) / 2.0f;
  // Gives outer a finite size again after the NaN case, as the card is about to depend on it.
  outer.SetSizeDelta({-80, -80});
  card.SetAnchors({0, 0.5f}, {1, 0.5f});  // now stretched across outer
  input.SetScreenSize(kScreen);
  Frame();
  EXPECT_EQ(card.rect().size, Vec2(1080 - 80 + 300, 200));
  EXPECT_EQ(inset.rect().size, Vec2(1080 - 80 + 300 - 20, 190));
  // The card is 1000 + 300 = 1300 wide around a centred pivot, so its left edge is at -650.
  EXPECT_EQ(card.rect().min.x, -stretchedWidth - 150);
}

}  // namespace
}  // namespace uitest
