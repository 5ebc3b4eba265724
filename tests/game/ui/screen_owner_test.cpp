// One visible screen, menu pages and pop-ups, and the listeners that hear a change.
#include "game/ui/screen_owner.hpp"

#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/platform/standalone_services.hpp"

namespace game {
namespace {

// Registers four screens, two menu pages and one pop-up with a ScreenOwner, then checks which
// objects are active after each call. The constructor body may use the objects declared further
// down, because members are initialised before it runs.
class ScreenOwnerTest : public ::testing::Test {
 protected:
  ScreenOwnerTest() : owner(scene.CreateObject("Canvas").AddComponent<ScreenOwner>()) {
    owner.AddScreen(Screen::Menu, menu.ref());
    // Play has no object of its own, so showing it just hides the other screens.
    owner.AddScreen(Screen::Play, nullptr);
    owner.AddScreen(Screen::Success, success.ref());
    owner.AddScreen(Screen::Fail, fail.ref());
    owner.AddMenuPage("Home", home.ref());
    owner.AddMenuPage("Standings", standings.ref());
    owner.AddPopup("Daily", daily.ref());
  }
  std::vector<bool> Active() const {
    return {menu.activeSelf(), success.activeSelf(),   fail.activeSelf(),
            home.activeSelf(), standings.activeSelf(), daily.activeSelf()};
  }

  // Members are initialised in declaration order, and both the owner and the objects are created
  // in this scene, so it has to stay first.
  engine::StandaloneScene scene;
  ScreenOwner& owner;
  engine::GameObject& menu = scene.CreateObject("MenuCanvas");
  engine::GameObject& success = scene.CreateObject("SuccessScreen");
  engine::GameObject& fail = scene.CreateObject("FailScreen");
  engine::GameObject& home = scene.CreateObject("Home");
  engine::GameObject& standings = scene.CreateObject("Standings");
  engine::GameObject& daily = scene.CreateObject("Daily");
};

TEST_F(ScreenOwnerTest, OneScreenIsVisibleAtATime) {
  struct Case {
    Screen screen;
    // The home page reads as active even while the menu is hidden, because activeSelf is an
    // object's own flag. Changing screens leaves that flag alone.
    std::vector<bool> active;  // menu, success, fail, home page, standings page, daily pop-up
  } cases[] = {
      {Screen::Success, {false, true, false, true, false, false}},
      {Screen::Menu, {true, false, false, true, false, false}},
      {Screen::Play, {false, false, false, true, false, false}},
      {Screen::Fail, {false, false, true, true, false, false}},
  };
  for (const auto& c : cases) {
    owner.Show(c.screen);
    EXPECT_EQ(owner.current(), c.screen);
    EXPECT_EQ(Active(), c.active) << static_cast<int>(c.screen);
  }
}

TEST_F(ScreenOwnerTest, PagesAndPopupsSwitchInsideTheMenuAndTheMenuReopensOnItsHomePage) {
  // No call has shown a page yet: the first one added becomes the current page, and adding a
  // pop-up hides it.
  EXPECT_EQ(owner.currentMenuPage(), "Home");
  EXPECT_FALSE(daily.activeSelf());
  owner.Show(Screen::Menu);
  EXPECT_TRUE(owner.ShowMenuPage("Standings"));
  // An unknown name returns false and leaves the current page as it was; OpenPopup() below treats
  // one the same way.
  EXPECT_FALSE(owner.ShowMenuPage("Nowhere"));
  EXPECT_EQ(owner.currentMenuPage(), "Standings");
  EXPECT_TRUE(owner.OpenPopup("Daily"));
  EXPECT_FALSE(owner.OpenPopup("Nothing"));
  EXPECT_EQ(owner.openPopup(), "Daily");
  EXPECT_EQ(Active(), (std::vector<bool>{true, false, false, false, true, true}));
  owner.ClosePopup();
  EXPECT_FALSE(daily.activeSelf());
  EXPECT_EQ(owner.openPopup(), "");

  // Standings is still the current page and the pop-up is open again, so going to Play and back
  // must both close the pop-up and return to Home.
  owner.OpenPopup("Daily");
  owner.Show(Screen::Play);
  owner.Show(Screen::Menu);
  EXPECT_EQ(owner.currentMenuPage(), "Home");
  EXPECT_EQ(Active(), (std::vector<bool>{true, false, false, true, false, false}));
}

TEST_F(ScreenOwnerTest, ListenersHearEveryShowAndAGoneRootIsSkipped) {
  std::vector<Screen> heard;
  owner.OnChange([&](Screen s) { heard.push_back(s); });
  owner.Show(Screen::Play);
  // Showing the screen that is already current still notifies the listeners, unlike opening a
  // pop-up that is already open.
  owner.Show(Screen::Play);
  // The owner still holds a reference to this destroyed object. Showing its screen must skip it,
  // yet still hide the menu and tell the listeners.
  scene.DestroyImmediate(success);
  owner.Show(Screen::Success);
  EXPECT_EQ(heard, (std::vector<Screen>{Screen::Play, Screen::Play, Screen::Success}));
  EXPECT_FALSE(menu.activeSelf());
}

TEST_F(ScreenOwnerTest, APageWithALookIsShownByItAndPopupListenersHearOnlyChanges) {
  engine::GameObject& faded = scene.CreateObject("Faded");
  std::vector<bool> looks;
  // The callback takes the place of switching the object on and off. It is called with false on
  // registration, since Home is the current page, then with true and false as the page is entered
  // and left.
  owner.AddMenuPage("Faded", faded.ref(), [&](bool on) { looks.push_back(on); });
  EXPECT_TRUE(owner.ShowMenuPage("Faded"));
  owner.ShowMenuPage("Home");
  EXPECT_EQ(looks, (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(faded.activeSelf()) << "a page with a look stays active";

  std::vector<std::string> heard;
  owner.OnPopupChange([&](const std::string& open) { heard.push_back(open); });
  owner.OpenPopup("Daily");
  // The pop-up is already open, so this call is not announced. Going to Play closes it and is
  // heard as an empty name; going back to the menu finds nothing open and adds nothing.
  owner.OpenPopup("Daily");
  owner.Show(Screen::Play);
  owner.Show(Screen::Menu);
  EXPECT_EQ(heard, (std::vector<std::string>{"Daily", ""}));
}

}  // namespace
}  // namespace game
