// The footer: tab animations and colours, the page toggles, the particle effect and the log lines.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/transform.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "game/ui/footer_manager.hpp"
#include "game/ui/ui_button_controller.hpp"
#include "game/ui/ui_footer_controller.hpp"
#include "game/ui/ui_menu_controller.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace {

using engine::Color;
using game::UIButtonController;
using game::UIFooterController;

// The two colours differ in every channel but alpha, so a tab's normalColor tells which state it
// is in.
const Color kIdle{0.2f, 0.2f, 0.3f, 1};
const Color kSelected{1, 0.5f, 0.3f, 1};

// Builds a footer with two tabs, three page toggles and a particle effect on a test canvas. Tests
// drive it through its click methods and move time on with ui.Wait(), then read icon height, label
// scale and button colours back from the scene.
class Footer : public ::testing::Test {
 protected:
  /// A tab: a button with an icon and a label, idle as authored (label at scale 0, icon at 0).
  UIButtonController& Tab(engine::Scene&, engine::GameObject& bar, const std::string& name, bool activateOnStart) {
    engine::GameObject& area = ui.Node(name, bar);
    auto& face = area.AddComponent<engine::ui::Image>();
    auto& button = area.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&face);
    engine::ui::ColorBlock colors;
    colors.normalColor = kIdle;
    colors.selectedColor = kSelected;
    button.SetColors(colors);
    auto& icon = ui.Node("Icon", area).AddComponent<engine::ui::Image>();
    engine::GameObject& label = ui.Node("Label", area);
    // The label starts invisible at scale 0 and grows to 1 when its tab is selected; the icon
    // needs no such step, as it already starts at height 0.
    label.transform().SetLocalScale({0, 0, 0});
    auto& c = area.AddComponent<UIButtonController>();
    c.button = button.ref<engine::ui::Button>();
    c.icon = icon.ref<engine::ui::Image>();
    c.text = label.ref();
    c.activateOnStart = activateOnStart;
    return c;
  }

  UIFooterController& Build() {
    // All references are wired inside this callback, because the footer has already logged and
    // selected home by the time Instantiate() returns. Moving the wiring after the call would
    // leave that start-up work without its tabs and toggles.
    engine::GameObject& root = ui.scene().Instantiate([&](engine::Scene& s) -> engine::GameObject& {
      engine::GameObject& bar = s.CreateObject("Footer", &ui.Canvas().transform());
      bar.AddComponent<engine::ui::RectTransform>();
      UIButtonController& home = Tab(s, bar, "HomeTab", true);
      UIButtonController& board = Tab(s, bar, "LeaderboardTab", false);
      auto& f = bar.AddComponent<UIFooterController>();
      f.buttonHome = home.button;
      f.buttonLeaderboard = board.button;
      f.homeController = home.ref<UIButtonController>();
      f.leaderboardController = board.ref<UIButtonController>();
      // kHomePage and kLeaderboardPage are indices into this list, so it must be long enough for
      // both. With three toggles and two tabs, one page has no tab and is reached only through
      // ButtonChange().
      for (int i = 0; i < 3; ++i)
        f.toggles.push_back(
            ui.Node("Toggle" + std::to_string(i), bar).AddComponent<engine::ui::Toggle>().ref<engine::ui::Toggle>());
      auto& ps = s.CreateObject("Sparkles").AddComponent<engine::render::ParticleSystem>();
      f.particle = ps.ref<engine::render::ParticleSystem>();
      f.footer = bar.ref();
      return bar;
    });
    return *root.GetComponent<UIFooterController>();
  }

  static float IconY(const UIButtonController& c) { return c.icon->transform().localPosition().y; }
  static float LabelScale(const UIButtonController& c) { return c.text->transform().localScale().x; }
  static int TogglesOn(const UIFooterController& f) {
    int n = 0;
    // Each toggle that is on adds 1, since a bool counts as 0 or 1 in the sum.
    for (const auto& t : f.toggles) n += t->isOn();
    return n;
  }

  uitest::UiScene ui;
};

// The log lines, the status and the toggle are checked before any wait, so they must be settled
// during creation. The icon and label need time, and are read only after the animation has run
// out.
TEST_F(Footer, CreationLogsTheWidthAndSelectsHome) {
  UIFooterController& f = Build();
  EXPECT_EQ(uitest::Count(ui.log().logs(), "Width is 540"), 1);
  EXPECT_EQ(uitest::Count(ui.log().logs(), "Click Home"), 1);
  EXPECT_EQ(f._status, UIFooterController::Status::Home);
  EXPECT_TRUE(f.toggles[UIFooterController::kHomePage]->isOn());
  // The tab animations last one second, so 1.2 seconds leaves them at their exact end values and
  // the float comparisons need no slack.
  ui.Wait(1.2);
  EXPECT_FLOAT_EQ(IconY(*f.homeController), UIButtonController::kRaisedIconY);
  EXPECT_FLOAT_EQ(LabelScale(*f.homeController), 1);
  EXPECT_FLOAT_EQ(IconY(*f.leaderboardController), 0);
  EXPECT_FLOAT_EQ(LabelScale(*f.leaderboardController), 0);
  EXPECT_EQ(f.homeController->button->colors().normalColor, kSelected);
  EXPECT_EQ(f.leaderboardController->button->colors().normalColor, kIdle);
}

TEST_F(Footer, LeaderboardThenHomeMovesTheIconsWithTheirCurves) {
  UIFooterController& f = Build();
  ui.Wait(1.2);
  f.LeaderboardClick();
  EXPECT_EQ(uitest::Count(ui.log().logs(), "Click Home"), 2);  // the leaderboard tab logs the same line
  EXPECT_EQ(f._status, UIFooterController::Status::Leaderboard);
  EXPECT_EQ(f.leaderboardController->button->colors().normalColor, kSelected);
  EXPECT_EQ(f.homeController->button->colors().normalColor, kIdle);
  // Opening the leaderboard both stops the effect and deactivates its object. The end of this test
  // shows that going back to home does not bring it back.
  EXPECT_FALSE(f.particle->isPlaying());
  EXPECT_FALSE(f.particle->gameObject().activeSelf());
  ui.Wait(1.2);
  EXPECT_FLOAT_EQ(IconY(*f.leaderboardController), 100);
  EXPECT_FLOAT_EQ(IconY(*f.homeController), 0);

  f.HomeClick();
  // Wait() advances by frames and may not stop at exactly half a second. The elapsed time is
  // therefore measured, and since the animation lasts one second it serves directly as the curve's
  // 0 to 1 input.
  const double start = ui.runtime().time().time();
  ui.Wait(0.5);
  const float u = static_cast<float>(ui.runtime().time().time() - start);
  // Within a frame of where the curves put them halfway through their one second.
  const float slack = 4;
  // The two icons use different curves: the one leaving falls from 100 along in-out-back, and the
  // one arriving rises from 0 along out-back. With the usual back overshoot, u = 0.5 puts the
  // first near 50 and the second near 109.
  EXPECT_NEAR(IconY(*f.leaderboardController), 100 - 100 * engine::EaseValue(engine::EaseType::InOutBack, u), slack);
  EXPECT_NEAR(IconY(*f.homeController), 100 * engine::EaseValue(engine::EaseType::OutBack, u), slack);
  EXPECT_GT(IconY(*f.homeController), 100);  // out-back overshoots before settling
  // Together with the half second above this makes 1.2 seconds, past the end of both animations.
  ui.Wait(0.7);
  EXPECT_FLOAT_EQ(IconY(*f.leaderboardController), 0);
  EXPECT_FLOAT_EQ(LabelScale(*f.leaderboardController), 0);
  EXPECT_FLOAT_EQ(IconY(*f.homeController), 100);
  EXPECT_FLOAT_EQ(LabelScale(*f.homeController), 1);
  EXPECT_FALSE(f.particle->gameObject().activeSelf());  // stays hidden
}

TEST_F(Footer, SelectingHomeAgainReplaysItsAnimation) {
  UIFooterController& f = Build();
  ui.Wait(1.2);
  engine::TweenManager& tweens = ui.runtime().tweens();
  // The start-up animation must be over first; otherwise the checks after the click could be
  // seeing the old tweens instead of new ones.
  EXPECT_FALSE(tweens.IsTweening(&f.homeController->icon->transform()));
  // Home is already selected here, so the click is not dropped as a repeat: icon and label both
  // get fresh tweens while the status stays as it was.
  f.HomeClick();
  EXPECT_TRUE(tweens.IsTweening(&f.homeController->icon->transform()));
  EXPECT_TRUE(tweens.IsTweening(&f.homeController->text->transform()));
  EXPECT_EQ(f._status, UIFooterController::Status::Home);
}

// The steps share one footer and run in order, so each starts from the toggle the previous one
// left on. The list goes through the tab clicks and through ButtonChange(), which must both switch
// the old toggle off.
TEST_F(Footer, ExactlyOneToggleIsOnAfterEverySwitch) {
  UIFooterController& f = Build();
  struct Step {
    const char* what;
    std::function<void()> run;
    // Index of the toggle expected to be on after the step.
    int on;
  };
  const Step steps[] = {
      {"leaderboard", [&] { f.LeaderboardClick(); }, UIFooterController::kLeaderboardPage},
      {"home", [&] { f.HomeClick(); }, UIFooterController::kHomePage},
      {"toggle 0", [&] { f.ButtonChange(*f.toggles[0]); }, 0},
      {"leaderboard again", [&] { f.LeaderboardClick(); }, UIFooterController::kLeaderboardPage},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.run();
    EXPECT_EQ(TogglesOn(f), 1);
    EXPECT_TRUE(f.toggles[static_cast<std::size_t>(s.on)]->isOn());
  }
}

TEST_F(Footer, ActivityStatusShowsTheFooterWhateverItIsGiven) {
  UIFooterController& f = Build();
  for (const bool status : {false, true}) {
    // The footer is hidden before each call, so the second pass cannot succeed merely because the
    // first one showed it. Even false makes it visible.
    f.footer->SetActive(false);
    f.ActivityStatus(status);
    EXPECT_TRUE(f.footer->activeSelf());
  }
}

// The tab stands alone here, with no UIFooterController to select it, so what is seen comes from
// the tab's own activateOnStart.
TEST_F(Footer, ATabActivatedOnStartShowsItsSelectedColourWithoutAnimating) {
  UIButtonController* tab = nullptr;
  ui.scene().Instantiate([&](engine::Scene& s) -> engine::GameObject& {
    engine::GameObject& bar = s.CreateObject("Bar", &ui.Canvas().transform());
    bar.AddComponent<engine::ui::RectTransform>();
    tab = &Tab(s, bar, "Tab", true);
    return bar;
  });
  // The tab keeps its own copy of both colours. It needs one because selecting overwrites the
  // button's normalColor, and Idle() has to put the original back.
  EXPECT_EQ(tab->idleColor, kIdle);
  EXPECT_EQ(tab->selectedColor, kSelected);
  ui.Wait(0.5);
  EXPECT_EQ(tab->button->colors().normalColor, kSelected);
  // Half a second would be enough to see an animation under way, so an icon still at 0 and a label
  // still at scale 0 show that only the colour changed.
  EXPECT_FLOAT_EQ(IconY(*tab), 0);
  EXPECT_FLOAT_EQ(LabelScale(*tab), 0);
  tab->Idle();
  EXPECT_EQ(tab->button->colors().normalColor, kIdle);
}

TEST_F(Footer, TheMenuOpensOnTheHomeTabAndFooterManagerFillsTheTabs) {
  UIFooterController& f = Build();
  // The footer is moved off home first, so that the later return to home is a visible change and
  // not just the state left by Build().
  f.LeaderboardClick();
  engine::GameObject& menu = ui.scene().Instantiate([&](engine::Scene& s) -> engine::GameObject& {
    engine::GameObject& m = s.CreateObject("Menu", &ui.Canvas().transform());
    m.AddComponent<engine::ui::RectTransform>();
    m.AddComponent<game::UIMenuController>().footer = f.footer;
    auto& names = m.AddComponent<game::FooterManager>();
    names.leftText = ui.Node("Left", m).AddComponent<engine::ui::Text>().ref<engine::ui::Text>();
    names.rightText = ui.Node("Right", m).AddComponent<engine::ui::Text>().ref<engine::ui::Text>();
    names.leftImage = f.homeController->icon;
    names.rightImage = f.leaderboardController->icon;
    // A newly made sprite is shared with no other image, so the pointer comparison below proves
    // that this one was assigned to the icon.
    names.leftImageSprite = std::make_shared<engine::ui::Sprite>();
    names.leftLabel = "HOME";
    names.rightLabel = "LEADERBOARD";
    return m;
  });
  const auto* names = menu.GetComponent<game::FooterManager>();
  // Labels and sprite are checked before any frame has run, so FooterManager must fill them during
  // creation. The menu's own effect on the footer comes only with its first frame.
  EXPECT_EQ(names->leftText->text(), "HOME");
  EXPECT_EQ(names->rightText->text(), "LEADERBOARD");
  EXPECT_EQ(f.homeController->icon->sprite(), names->leftImageSprite);
  f.footer->SetActive(false);
  ui.Wait(0.05);  // its first frame
  EXPECT_EQ(f._status, UIFooterController::Status::Home);
  EXPECT_TRUE(f.footer->activeSelf());
  f.LeaderboardClick();
  menu.SetActive(false);
  // No wait follows, so reactivating the menu selects home at once, unlike the first opening,
  // which took a frame.
  menu.SetActive(true);  // coming back to the menu opens it on home again
  EXPECT_EQ(f._status, UIFooterController::Status::Home);
}

}  // namespace
