/*
 * Drives a scroll view with a scripted pointer, one simulated frame at a time, and checks where
 * the content ends up, what is drawn and what can be pressed. The fixture builds a viewport over a
 * taller content; the tests move it by normalized position, velocity or drag. Pointer distances
 * are screen pixels and offsets canvas units, so 100 pixels stand for 200 units.
 */
#include "engine/ui/scroll_rect.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/rect_mask_2d.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace uitest {
namespace {

// A 400 × 800 viewport at the canvas centre (screen 170..370 × 280..680) over a column 2400 tall
// hanging from its top: 1600 units hidden, two canvas units per screen pixel.
class ScrollRectTest : public UiTest {
 protected:
  ScrollRectTest() {
    Image& view = MakeImage("viewport", root(), {{0, 0}, {400, 800}});
    view.gameObject().AddComponent<RectMask2D>();
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    // Anchors spanning x from 0 to 1 with a zero width delta make the content as wide as the
    // viewport. With anchors and pivot at the top edge, anchored y is the distance scrolled up.
    content = &MakeRect("content", view.transform(), {{0, 0}, {0, 2400}, {0, 1}, {1, 1}, {0.5f, 1}});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    Frame();
  }

  // Runs a frame after the press, each move and the release, so the scroll view sees the pointer
  // travel and not jump.
  void Drag(Vec2 from, Vec2 to, int steps = 8) {
    pointer.Press(from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      pointer.MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
      Frame();
    }
    pointer.Release(to);
    Frame();
  }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

// The offset is (1 - normalized) × 1600, so 0.25 gives 0.75 × 1600 = 1200.
TEST_F(ScrollRectTest, NormalizedPositionMapsToTheContentOffset) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "starts at the top";
  struct Case {
    float normalized;
    float anchoredY;
  } cases[] = {{0, 1600}, {0.25f, 1200}, {1, 0}, {0.5f, 800}};
  for (const auto& c : cases) {
    scroll->SetVerticalNormalizedPosition(c.normalized);
    EXPECT_NEAR(content->anchoredPosition().y, c.anchoredY, 1e-3f) << c.normalized;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-5f);
  }
  Frame(30);  // inside the range nothing springs back
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);
}

TEST_F(ScrollRectTest, DragMovesTheContentWithThePointer) {
  scroll->SetInertia(false);
  Drag({270, 400}, {270, 600});  // 200 pixels up: 400 units, a quarter of the hidden length
  EXPECT_NEAR(content->anchoredPosition().y, 400, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-5f);
}

TEST_F(ScrollRectTest, InertiaGlidesOnAndElasticPullsBack) {
  Drag({270, 400}, {270, 500}, 4);
  const float released = content->anchoredPosition().y;
  EXPECT_GT(scroll->velocity().y, 0);
  Frame(10);
  EXPECT_GT(content->anchoredPosition().y, released) << "keeps gliding";
  // Ten seconds: the exact comparison below needs the glide to stop dead, not merely fade towards
  // zero.
  Frame(600);
  EXPECT_EQ(scroll->velocity(), Vec2(0, 0));

  scroll->SetVerticalNormalizedPosition(1);
  Drag({270, 500}, {270, 300}, 4);  // pulled down past the top
  EXPECT_LT(content->anchoredPosition().y, 0);
  EXPECT_GT(content->anchoredPosition().y, -400) << "a pull past the edge moves less than the pointer";
  Frame(120);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollRectTest, DraggingFromAButtonScrollsInsteadOfClicking) {
  int clicks = 0;
  Button& button = MakeButton("row", content->transform(), {{0, -100}, {300, 100}, {0.5f, 1}, {0.5f, 1}}, &clicks);
  Frame();
  const Vec2 row = CenterOf(button);
  // The tap proves the button can be hit, so an unchanged count after the drag has meaning.
  pointer.Tap(row);
  Frame();
  EXPECT_EQ(clicks, 1);
  Drag(row, row + Vec2(0, 100));
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(content->anchoredPosition().y, 100);
}

TEST_F(ScrollRectTest, CollapsedViewKeepsItsContentWhereItWas) {
  scroll->SetVerticalNormalizedPosition(0.5f);
  scroll->SetVelocity({0, 500});
  scroll->transform().SetLocalScale({0, 0, 0});  // as a closing view shrinks to nothing
  Frame(5);
  const Vec2 p = content->anchoredPosition();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  // Five frames at 500 units per second cover about 42 units, under 0.03 of the range.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 0.2f);
  EXPECT_EQ(ui.Raycast(scene, {270, 480}), nullptr) << "nothing left to press";
}

TEST_F(ScrollRectTest, ContentIsClippedToTheViewport) {
  MakeImage("inside", content->transform(), {{0, -100}, {100, 100}, {0.5f, 1}, {0.5f, 1}});
  // Spans 950 to 1050 units below the content's top, past the viewport's 800, yet its centre is at
  // screen y 180.
  Image& below = MakeImage("below", content->transform(), {{0, -1000}, {100, 100}, {0.5f, 1}, {0.5f, 1}});
  int clicks = 0;
  Button& hidden = below.gameObject().AddComponent<Button>();
  hidden.onClick.AddListener([&clicks] { ++clicks; });
  Frame();
  const auto list = ui.BuildDrawList(scene, kScreen);
  ASSERT_EQ(list.items.size(), 2u) << "viewport and the row inside; the one below is culled";
  ASSERT_TRUE(list.items[1].clip.has_value());
  EXPECT_EQ(*list.items[1].clip, Vec4(170, 280, 200, 400));
  // On screen but outside the viewport: it cannot be pressed either.
  EXPECT_FALSE(ui.Click(below.gameObject()));
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace uitest
