/*
 * Checks how pointer input finds its target: which button gets a press, when press and release
 * make a click, and how a button's state shows in its tint. The tests place buttons around the
 * canvas centre, feed moves, presses and releases through the fixture's pointer, and run frames so
 * that the interface handles them. Click counters written by the buttons' listeners are the main
 * evidence. ui.Click, the scripted way to click, is held to the same rules of covering, visibility
 * and interactability.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/ui/ui_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace uitest {
namespace {

class PointerRoutingTest : public UiTest {};

// Button at the canvas centre: screen 220..320 × 455..505.
constexpr Vec2 kOn{270, 480};
// Outside all the buttons these tests place, so a press here reaches none of them.
constexpr Vec2 kOff{100, 100};

TEST_F(PointerRoutingTest, ClickNeedsPressAndReleaseOnTheSameInteractableButton) {
  enum class Setup { Plain, NotInteractable, GroupNotInteractable, Hidden, ComponentDisabled };
  struct Case {
    const char* name;
    Setup setup;
    Vec2 press, release;
    // When true, press and release are both fed before a frame runs; a tap that short must still
    // count as one click.
    bool sameFrame;
    int clicks;
  } cases[] = {
      {"tap", Setup::Plain, kOn, kOn, true, 1},
      {"press then release", Setup::Plain, kOn, kOn, false, 1},
      {"release elsewhere on it", Setup::Plain, kOn, {310, 500}, false, 1},
      {"released outside", Setup::Plain, kOn, kOff, false, 0},
      {"pressed outside", Setup::Plain, kOff, kOn, false, 0},
      {"not interactable", Setup::NotInteractable, kOn, kOn, false, 0},
      {"group not interactable", Setup::GroupNotInteractable, kOn, kOn, false, 0},
      {"hidden", Setup::Hidden, kOn, kOn, false, 0},
      {"button component disabled", Setup::ComponentDisabled, kOn, kOn, false, 0},
  };
  for (const auto& c : cases) {
    // A new counter for each case. The button that writes to it is destroyed, and a frame run,
    // before the counter goes out of scope.
    int clicks = 0;
    Button& b = MakeButton(c.name, root(), {{0, 0}, {200, 100}}, &clicks);
    switch (c.setup) {
      case Setup::Plain:
        break;
      case Setup::NotInteractable:
        b.SetInteractable(false);
        break;
      // The group sits on the button's own object, and the button's own interactable setting is
      // left alone: the group's setting is enough to stop clicks.
      case Setup::GroupNotInteractable:
        b.gameObject().AddComponent<CanvasGroup>().SetInteractable(false);
        break;
      case Setup::Hidden:
        b.gameObject().SetActive(false);
        break;
      case Setup::ComponentDisabled:
        b.SetEnabled(false);
        break;
    }
    // Lets the new button be laid out with its setup applied before the pointer touches it.
    Frame();
    pointer.Press(c.press);
    if (!c.sameFrame) Frame(2);
    pointer.Release(c.release);
    Frame(2);
    EXPECT_EQ(clicks, c.clicks) << c.name;
    scene.Destroy(b.gameObject());
    Frame();
  }
}

TEST_F(PointerRoutingTest, TopmostTargetTakesThePress) {
  // The counters are never reset, so each check compares running totals: a tap adds one to exactly
  // one of them, in the order over, top, over, under.
  int under = 0, over = 0, top = 0;
  MakeButton("under", root(), {{0, 0}, {200, 100}}, &under);
  Button& overButton = MakeButton("over", root(), {{0, 0}, {200, 100}}, &over);
  // A label on top does not block: texts are not raycast targets by default.
  MakeRect("label", root(), {{0, 0}, {400, 400}}).gameObject().AddComponent<Text>().SetText("hello");

  const auto tap = [this](Vec2 at) {
    pointer.Tap(at);
    Frame();
  };
  tap(kOn);
  EXPECT_EQ(std::vector<int>({under, over}), std::vector<int>({0, 1})) << "the later sibling is drawn on top";

  // Sorting order 5 puts this canvas above the fixture's, so its smaller button takes the tap from
  // the two larger ones.
  Canvas& popup = MakeCanvas("popup", 5);
  Button& topButton = MakeButton("top", popup.transform(), {{0, 0}, {100, 100}}, &top);
  tap(kOn);
  EXPECT_EQ(std::vector<int>({under, over, top}), std::vector<int>({0, 1, 1})) << "higher sorting order wins";

  // The group on the canvas covers all its children: the top button stays visible, but presses
  // pass through to the canvas below.
  popup.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  tap(kOn);
  EXPECT_EQ(std::vector<int>({under, over, top}), std::vector<int>({0, 2, 1}))
      << "a non-blocking group lets it through";

  // A button is hit through its image. Without that target the press falls to the sibling behind,
  // as the popup still lets it through too.
  overButton.gameObject().GetComponent<Image>()->SetRaycastTarget(false);
  tap(kOn);
  EXPECT_EQ(std::vector<int>({under, over, top}), std::vector<int>({1, 2, 1})) << "its image no longer catches it";
  (void)topButton;
}

TEST_F(PointerRoutingTest, PointerOverUiFollowsThePointer) {
  MakeButton("b", root(), {{0, 0}, {200, 100}});
  // The last point has a y within the button's height but lies left of the window, so it must not
  // count as over the interface.
  for (auto [at, over] : std::initializer_list<std::pair<Vec2, bool>>{{kOn, true}, {kOff, false}, {{-5, 480}, false}}) {
    pointer.MoveTo(at);
    Frame();
    EXPECT_EQ(ui.PointerOverUi(), over) << at.x << "," << at.y;
  }
}

TEST_F(PointerRoutingTest, ThrowingListenerIsLoggedAndTheOthersStillRun) {
  testsupport::LogCapture log;
  int clicks = 0;
  Button& b = MakeButton("b", root(), {{0, 0}, {200, 100}}, &clicks);
  // Placed between the counter that MakeButton adds and the listener that adds 10. A total of 11
  // means that the throw stopped neither of them.
  b.onClick.AddListener([] { throw std::runtime_error("listener broke"); });
  b.onClick.AddListener([&clicks] { clicks += 10; });
  Frame();
  pointer.Tap(kOn);
  Frame();
  EXPECT_EQ(clicks, 11);
  EXPECT_TRUE(log.HasError("listener broke"));
  // This removes the counter added by MakeButton as well, so the second tap leaves the total at
  // 11.
  b.onClick.RemoveAllListeners();
  pointer.Tap(kOn);
  Frame();
  EXPECT_EQ(clicks, 11);
}

TEST_F(PointerRoutingTest, ScriptedClickGoesThroughTheRealRouting) {
  int clicks = 0, coverClicks = 0;
  Button& b = MakeButton("b", root(), {{0, 0}, {200, 100}}, &clicks);
  RectTransform& label = MakeRect("label", b.transform(), {{0, 0}, {100, 40}});
  label.gameObject().AddComponent<Text>().SetText("Play");
  Frame();

  EXPECT_TRUE(ui.Click(b.gameObject()));
  // The label has no button of its own, so the click is credited to the nearest one above it, and
  // the counter reaches 2.
  EXPECT_TRUE(ui.Click(label.gameObject())) << "its label leads to the button";
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(ui.ScreenCenterOf(b.gameObject()), std::optional<Vec2>(kOn));

  b.SetInteractable(false);
  EXPECT_FALSE(ui.Click(b.gameObject()));
  b.SetInteractable(true);
  b.gameObject().SetActive(false);
  EXPECT_FALSE(ui.Click(b.gameObject()));
  EXPECT_FALSE(ui.ScreenCenterOf(b.gameObject()).has_value());
  b.gameObject().SetActive(true);
  // A later sibling that spans the button's centre. Click returns false because the button did not
  // get the click, yet the press was really made: the cover counts one. A false result therefore
  // does not mean that nothing happened.
  MakeButton("cover", root(), {{0, 0}, {300, 300}}, &coverClicks);
  EXPECT_FALSE(ui.Click(b.gameObject())) << "covered: the cover takes it";
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(coverClicks, 1);
  // 2000 units are 1000 pixels, so its centre lies near x 1270, far beyond the 540-pixel screen,
  // and there is no point to press.
  RectTransform& offScreen = MakeRect("off", root(), {{2000, 0}, {100, 100}});
  offScreen.gameObject().AddComponent<Image>();
  offScreen.gameObject().AddComponent<Button>();
  EXPECT_FALSE(ui.Click(offScreen.gameObject()));
}

TEST_F(PointerRoutingTest, TintFollowsTheButtonState) {
  Button& b = MakeButton("b", root(), {{0, 0}, {200, 100}});
  ColorBlock colors;
  colors.normalColor = {1, 0, 0, 1};
  colors.highlightedColor = {0, 1, 0, 1};
  colors.pressedColor = {0, 0, 1, 1};
  colors.selectedColor = {1, 1, 0, 1};
  colors.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
  // With a multiplier of 1 the tints can be compared with the colours above as they stand.
  colors.colorMultiplier = 1;
  b.SetColors(colors);
  const Graphic& target = *b.targetGraphic();
  const auto settle = [this] { Frame(12); };  // longer than the 0.1 s fade

  settle();
  EXPECT_EQ(b.currentSelectionState(), SelectionState::Normal);
  EXPECT_EQ(target.tint(), colors.normalColor);
  pointer.MoveTo(kOn);
  settle();
  EXPECT_EQ(target.tint(), colors.highlightedColor);
  pointer.Press(kOn);
  // One frame is shorter than the fade, so the tint is still on its way from the highlighted to
  // the pressed colour.
  Frame();
  EXPECT_NE(target.tint(), colors.pressedColor) << "fades, does not jump";
  settle();
  EXPECT_EQ(target.tint(), colors.pressedColor);
  pointer.Release(kOn);
  settle();
  // The pointer is still over the button after the release, so the selected state must win over
  // the highlighted one.
  EXPECT_EQ(b.currentSelectionState(), SelectionState::Selected);
  EXPECT_EQ(target.tint(), colors.selectedColor);
  pointer.Tap(kOff);  // a press elsewhere clears the selection
  settle();
  EXPECT_EQ(target.tint(), colors.normalColor);
  b.SetInteractable(false);
  settle();
  EXPECT_EQ(target.tint(), colors.disabledColor);
  // The drawn colour is the image colour times the tint.
  b.gameObject().GetComponent<Image>()->SetColor({1, 1, 1, 0.5f});
  const auto list = ui.BuildDrawList(scene, kScreen);
  // The button has a single image and no label, so it makes one item. Grey 0.5 times white stays
  // 0.5, and alpha is 0.5 * 0.5 = 0.25.
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].color, (Color{0.5f, 0.5f, 0.5f, 0.25f}));
}

}  // namespace
}  // namespace uitest
