/*
 * Taps toggles through the scripted pointer and checks three results together: the state, the
 * number of items drawn, and the values each listener received. The second test puts two toggles
 * in a group and follows how one switches the other.
 */
#include "engine/ui/toggle.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/toggle_group.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace uitest {
namespace {

class ToggleTest : public UiTest {
 protected:
  Toggle& MakeToggle(const char* name, Vec2 at, std::vector<bool>& seen) {
    Image& bg = MakeImage(name, root(), {at, {100, 100}});
    Toggle& t = bg.gameObject().AddComponent<Toggle>();
    Image& check = MakeImage("check", bg.transform(), {{0, 0}, {60, 60}});
    // The checkmark covers the centre, where Tap presses, so it must let the press through to the
    // background.
    check.SetRaycastTarget(false);
    t.SetGraphic(&check);
    t.onValueChanged.AddListener([&seen](bool on) { seen.push_back(on); });
    return t;
  }
  void Tap(const Toggle& t) {
    pointer.Tap(CenterOf(t));
    // Twelve frames are 0.2 s.
    Frame(12);  // past the checkmark fade
  }
  int VisibleItems() { return static_cast<int>(ui.BuildDrawList(scene, kScreen).items.size()); }
};

TEST_F(ToggleTest, ClickSwitchesNotifiesAndShowsTheCheckmark) {
  std::vector<bool> seen;
  Toggle& t = MakeToggle("t", {0, 0}, seen);
  Frame();
  EXPECT_FALSE(t.isOn());
  EXPECT_EQ(VisibleItems(), 1) << "background only";
  Tap(t);
  EXPECT_TRUE(t.isOn());
  EXPECT_EQ(VisibleItems(), 2);
  Tap(t);
  EXPECT_FALSE(t.isOn());
  EXPECT_EQ(VisibleItems(), 1);
  t.SetIsOnWithoutNotify(true);
  Frame();
  EXPECT_EQ(VisibleItems(), 2);
  t.SetIsOn(true);  // no change, no call
  t.SetInteractable(false);
  Tap(t);
  EXPECT_TRUE(t.isOn());
  // Only the two effective taps are recorded; the silent set, the repeated value and the tap while
  // not interactable add nothing.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
  std::vector<bool> seenA, seenB;
  ToggleGroup& group = root().gameObject().AddComponent<ToggleGroup>();
  Toggle& a = MakeToggle("a", {-200, 0}, seenA);
  Toggle& b = MakeToggle("b", {200, 0}, seenB);
  a.SetIsOn(true);
  a.SetGroup(&group);
  b.SetGroup(&group);
  Frame();

  Tap(b);
  EXPECT_FALSE(a.isOn());
  EXPECT_TRUE(b.isOn());
  Tap(b);
  EXPECT_TRUE(b.isOn()) << "the last one on stays on";
  group.SetAllowSwitchOff(true);
  Tap(b);
  EXPECT_FALSE(b.isOn());
  EXPECT_TRUE(group.ActiveToggles().empty());
  EXPECT_EQ(seenA, (std::vector<bool>{true, false}));
  // The middle true comes from the refused switch-off: the tap on the last active toggle leaves it
  // on but still notifies. The final false follows once switching off is allowed.
  EXPECT_EQ(seenB, (std::vector<bool>{true, true, false}));
}

}  // namespace
}  // namespace uitest
