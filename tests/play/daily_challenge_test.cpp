// The daily panel played through: the offer's index and date, taking it, the next day, the pop-up, bad input.
#include <gtest/gtest.h>

#include "engine/store/data_folder.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/levels/m_level.hpp"
#include "game/scenes/screens/screen_builders.hpp"
#include "game/ui/screen_owner.hpp"
#include "tests/play/daily_flow.hpp"
#include "tests/play/level_flow.hpp"

namespace play {
namespace {

// A key that was never stored reads as `fallback`, so pass a value the run would not store, such
// as -1, to tell an absent key from a stored 0.
int Pref(PlayHarness& h, const char* key, int fallback = 0) { return h.runtime().prefs().GetInt(key, fallback); }

engine::Color ColorOf(const engine::Ref<engine::GameObject>& o) {
  return o->GetComponent<engine::ui::Graphic>()->color();
}

/// The play button's two images and two labels all show `c`.
void ExpectPlayButton(const engine::Color& c) {
  game::DailyChallenge& d = Daily();
  // The list holds pointers so that the four handles are not copied. Colours are compared exactly,
  // without a tolerance.
  for (const auto* o : {&d.PlayButtonImage, &d.PlayButtonImage2, &d.PlayButtonText, &d.PlayButtonText2})
    EXPECT_TRUE(ColorOf(*o) == c) << (*o)->name();
}

const engine::Color kGrey{138 / 255.0f, 138 / 255.0f, 138 / 255.0f, 1};

// The runs share one data folder, so their order matters: the first stores a difference of 17, and
// the later ones subtract it from their own day of the month, as in 20 - 17 = 3, wrapping by the
// list length of 30.
TEST(DailyChallenge, TheIndexCountsFromTheDayOfTheFirstShowing) {
  testsupport::TempDir data;
  struct Showing {
    const char* date;
    int index;
    const char* weekday;
    const char* month;
    const char* day;
  } showings[] = {
      {"2024-03-17T09:00:00", 0, "Sunday", "March", "17"},
      {"2024-03-20T09:00:00", 3, "Wednesday", "March", "20"},
      {"2024-05-05T09:00:00", 18, "Sunday", "May", "5"},  // 5 - 17 wraps to 18
  };
  for (const auto& s : showings) {
    PlayHarness h(DailyMenu(s.date, 30, {}, data.path()));
    const nlohmann::json daily = h.Report()["daily"];
    EXPECT_EQ(daily["index"], s.index) << s.date;
    EXPECT_EQ(daily["weekday"], s.weekday) << s.date;
    EXPECT_EQ(daily["month"], s.month) << s.date;
    EXPECT_EQ(daily["day"], s.day) << s.date;
    EXPECT_EQ(daily["date"], std::string(s.date).substr(0, 10));
    EXPECT_EQ(daily["taken"], false);
    EXPECT_EQ(daily["popUp"], false);
    EXPECT_EQ(Pref(h, "DailyFirstOpen"), 1);
    EXPECT_EQ(Pref(h, "DailyDifference"), 17) << "fixed at the first showing";
    EXPECT_TRUE(On(Daily().NotImage));
    EXPECT_FALSE(On(Daily().CloseImage));
  }
}

TEST(DailyChallenge, TakingTheOfferPlaysItAndTheNextLoadShowsItTaken) {
  PlayHarness h(DailyMenu("2024-03-17T13:45:10"));
  // Read before the click, so that the load the click leads to counts as a new one when it is
  // waited for.
  const int loads = h.runtime().scene().loadCount();
  h.Run("click DailyButton");
  EXPECT_EQ(h.Report()["daily"]["popUp"], true);
  h.Run("wait 0.1\nclick DCPlayButton");
  // On the day of the first showing the index is 17 - 17 = 0, and taking the offer stores that
  // index under both keys.
  EXPECT_EQ(Pref(h, "DailyLevelNumber"), 0);
  EXPECT_EQ(Pref(h, "LastDailyLevel"), 0);

  // The daily level is in play: neither look, though the offer counts as taken.
  game::M_Level& level = WaitForNextLevel(h, loads);
  ASSERT_TRUE(level.state().DailyLevel);
  EXPECT_TRUE(level.state().DailyLevelStarted);
  EXPECT_FALSE(On(Daily().CloseImage));
  EXPECT_FALSE(On(Daily().NotImage));
  EXPECT_EQ(h.Report()["daily"]["taken"], true);

  h.Run("tap 0 6 5");
  ASSERT_TRUE(WaitFor(h, [&] { return Showing(h, "NextButton"); }));
  const int wonAt = h.runtime().scene().loadCount();
  h.Run("click NextButton");
  WaitForNextLevel(h, wonAt);
  // The three arrays run in parallel: entry i of each together makes one date. The whole text is
  // compared, so key order and spacing count too.
  EXPECT_EQ(*h.runtime().data().Read("dailyInfo.json"), R"({"PlayedDay":[17],"PlayedMonth":[3],"PlayedYear":[2024]})");

  // Taken: the lock, the grey play button, and the button and the card do nothing.
  EXPECT_TRUE(On(Daily().CloseImage));
  EXPECT_FALSE(On(Daily().NotImage));
  ExpectPlayButton(kGrey);
  const nlohmann::json report = h.Report();
  EXPECT_EQ(report["daily"]["taken"], true);
  EXPECT_EQ(report["calendar"]["played"], nlohmann::json::array({17}));
  const int takenAt = h.runtime().scene().loadCount();
  // Direct calls bypass the buttons, so the refusal has to come from the methods themselves. The
  // wait gives a load started by mistake time to show in the count.
  Daily().DCPlayButton();
  Daily().PopUpAnim(true);
  h.Wait(0.2);
  EXPECT_EQ(h.runtime().scene().loadCount(), takenAt);
  EXPECT_FALSE(Daily().PopUpActive);
  // Taking the offer stored 0 here. Reading 999 shows that the index did not outlast the daily
  // level and that the refused call did not write it back.
  EXPECT_EQ(Pref(h, "DailyLevelNumber"), 999);
}

// Each run sits in its own block, so its harness is destroyed before the next one opens the same
// data folder.
TEST(DailyChallenge, TheNextDayOpensOnlyATakenOfferAndLastsAcrossRestarts) {
  testsupport::TempDir data;
  {
    PlayHarness h(DailyMenu("2024-03-17T10:00:00", 30, {}, data.path()));
    Daily().unlockNextLevel();  // the offer is open: nothing happens
    EXPECT_EQ(Pref(h, "Day", -1), -1);
    EXPECT_EQ(h.Report()["daily"]["date"], "2024-03-17");
  }
  {
    // The first run fixed the difference at 17, so the 17th offers index 0. Presetting the last
    // taken level to that index makes the offer taken without playing it.
    PlayHarness h(DailyMenu("2024-03-17T10:00:00", 30, {{"LastDailyLevel", "0"}}, data.path()));
    ASSERT_TRUE(On(Daily().CloseImage));
    h.Run("click UnlockNextButton");
    EXPECT_FALSE(On(Daily().CloseImage));
    EXPECT_TRUE(On(Daily().NotImage));
    ExpectPlayButton(engine::Color::White());
    EXPECT_EQ(Pref(h, "Day"), 1);
    // The 30 offers have indices 0 to 29, so 999 matches none of them and the new offer, index 1,
    // shows as open.
    EXPECT_EQ(Pref(h, "LastDailyLevel"), 999);
    EXPECT_EQ(Pref(h, "DailyLevelNumber"), 999);
    const nlohmann::json daily = h.Report()["daily"];
    EXPECT_EQ(daily["date"], "2024-03-18");
    EXPECT_EQ(daily["weekday"], "Monday");
    EXPECT_EQ(daily["day"], "18");
    EXPECT_EQ(daily["index"], 1);
    EXPECT_EQ(daily["taken"], false);
  }
  {
    // A restart keeps the advance; the winner of that offer records the later date.
    PlayHarness h(DailyMenu("2024-03-17T10:00:00", 30, {}, data.path()));
    // Nothing is preset here, so the advance comes from the data folder alone: the clock still
    // says the 17th, and the stored "Day" of 1 makes it the 18th.
    EXPECT_EQ(h.Report()["daily"]["date"], "2024-03-18");
    EXPECT_EQ(h.Report()["daily"]["index"], 1);
    Daily().JsonPlayedDaySave();
    EXPECT_EQ(*h.runtime().data().Read("dailyInfo.json"),
              R"({"PlayedDay":[18],"PlayedMonth":[3],"PlayedYear":[2024]})");
  }
}

TEST(DailyChallenge, TheMenuLevelPopsThePanelUpAndTheCrossParksIt) {
  // This 3 follows the helper's own "LevelNumber" of 5 in the list and takes its place. With 5 the
  // panel stays closed when the menu loads.
  PlayHarness h(DailyMenu("2024-03-17T10:00:00", 30, {{"LevelNumber", "3"}}));
  h.Wait(0.05);
  game::DailyChallenge& d = Daily();
  EXPECT_TRUE(d.PopUpActive);
  EXPECT_TRUE(On(d.PopUpBlackBackGround));
  EXPECT_TRUE(On(d.Cross));
  EXPECT_LT(glm::length(d.Panel->transform().position() - d.TargetCenter->transform().position()), 0.5f);
  EXPECT_FLOAT_EQ(d.Panel->transform().localScale().x, 0.4f);

  h.Run("click Cross");
  EXPECT_FALSE(d.PopUpActive);
  EXPECT_FALSE(On(d.PopUpBlackBackGround));
  EXPECT_FALSE(On(d.Cross));
  h.Wait(0.4);  // on its way
  const float x = d.Panel->transform().position().x;
  EXPECT_GT(x, d.TargetCenter->transform().position().x);
  EXPECT_LT(x, d.TargetRight->transform().position().x);
  // Together with the 0.4 s above this is 1.1 s after the click, by when the slide has ended.
  // Parked, the panel is slightly smaller than in the centre, 0.39 against 0.4.
  h.Wait(0.7);
  EXPECT_LT(glm::length(d.Panel->transform().position() - d.TargetRight->transform().position()), 0.5f);
  EXPECT_FLOAT_EQ(d.Panel->transform().localScale().x, 0.39f);

  h.Run("click DailyButton");
  EXPECT_TRUE(d.PopUpActive);
}

TEST(DailyChallenge, ThePopUpIsModalAndParksWhenTheScreenOwnerClosesIt) {
  PlayHarness h(DailyMenu("2024-03-17T10:00:00", 30, {{"LevelNumber", "3"}}));
  h.Wait(0.05);
  game::ScreenOwner& screens = *h.level().widgets().Screens;
  EXPECT_EQ(screens.openPopup(), game::DailyChallenge::kPopUpName);
  EXPECT_FALSE(Showing(h, "SettingsButton")) << "a pop-up hides the settings button";

  // Whatever closes the backdrop parks the panel with it.
  screens.Show(game::Screen::Menu);
  game::DailyChallenge& d = Daily();
  EXPECT_FALSE(d.PopUpActive);
  EXPECT_FALSE(On(d.Cross));
  EXPECT_TRUE(Showing(h, "SettingsButton"));
  h.Wait(1.1);
  EXPECT_LT(glm::length(d.Panel->transform().position() - d.TargetRight->transform().position()), 0.5f);

  h.Run("click CalendarButton");
  EXPECT_EQ(screens.openPopup(), game::kCalendarPopUp);
  EXPECT_FALSE(Showing(h, "SettingsButton"));
  h.Run("click CalendarCross");
  EXPECT_EQ(screens.openPopup(), "");
  EXPECT_TRUE(Showing(h, "SettingsButton"));
}

TEST(DailyChallenge, TheCountdownFollowsTheClockEveryFrame) {
  PlayHarness h(DailyMenu("2024-03-17T13:45:10"));
  engine::ui::Text& counter = *Daily().Counter;
  // The count runs to 23:59:59, not to midnight: 23:59:59 less 13:45:10 is 10:14:49. So the last
  // second of the day shows zeros and midnight starts again at 23:59:59.
  EXPECT_EQ(counter.text(), "10:14:49");
  EXPECT_EQ(h.Report()["daily"]["countdown"], "10:14:49");
  SetClock(h, "2024-03-17T23:59:59");
  // Long enough for the text to be refreshed, yet too short for the clock to reach the next
  // second.
  h.Wait(0.02);
  EXPECT_EQ(counter.text(), "00:00:00");
  SetClock(h, "2024-03-18T00:00:00");
  h.Wait(0.02);
  EXPECT_EQ(counter.text(), "23:59:59");
  // The offer's texts move on with the day.
  EXPECT_EQ(h.Report()["daily"]["day"], "18");
}

TEST(DailyChallenge, AnEmptyDailyListOffersNothingAndDividesByNothing) {
  PlayHarness h(DailyMenu("2024-03-17T10:00:00", 0));
  EXPECT_TRUE(h.log().HasError("daily level list"));
  const nlohmann::json daily = h.Report()["daily"];
  EXPECT_TRUE(daily["index"].is_null());
  EXPECT_EQ(daily["taken"], false);
  EXPECT_EQ(daily["day"], "17");
  // An absent key reads as 0 too. Either way the empty list has not used up the first showing,
  // which sets this to 1.
  EXPECT_EQ(Pref(h, "DailyFirstOpen"), 0);
  const int loads = h.runtime().scene().loadCount();
  h.Run("click DailyButton\nwait 0.1");
  EXPECT_TRUE(Showing(h, "NoDailyLevel"));
  h.Run("click DCPlayButton\nwait 0.2");
  EXPECT_EQ(h.runtime().scene().loadCount(), loads);
  // With 999 as the fallback this holds for an absent key and for a stored 999, but fails if the
  // click stored a list index.
  EXPECT_EQ(Pref(h, "DailyLevelNumber", 999), 999);
  // The rest of the menu still works.
  h.Run("click Cross\nwait 1.1\nclick PlayButton");
  EXPECT_TRUE(h.input().IsGameStart);
}

}  // namespace
}  // namespace play
