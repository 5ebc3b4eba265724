// Midnight passed with the clock running from a set date: the card, the pop-up and the calendar
// show the new day, play takes the new day's offer, and a daily level won after midnight records
// the day it was offered.
#include <gtest/gtest.h>

#include "engine/store/data_folder.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/ui/graphic.hpp"
#include "game/scenes/screens/screen_builders.hpp"
#include "game/ui/screen_owner.hpp"
#include "tests/play/daily_flow.hpp"
#include "tests/play/level_flow.hpp"

namespace play {
namespace {

bool Grey(const engine::Ref<engine::GameObject>& o) {
  return o->GetComponent<engine::ui::Graphic>()->color() == engine::Color{138 / 255.0f, 138 / 255.0f, 138 / 255.0f, 1};
}

/// What the offer shows: its date texts and its look.
struct Offer {
  std::string weekday, day, date;
  bool taken;
};

void ExpectOffer(PlayHarness& h, const Offer& o, const std::string& when) {
  SCOPED_TRACE(when);
  const nlohmann::json daily = h.Report()["daily"];
  EXPECT_EQ(daily["weekday"], o.weekday);
  EXPECT_EQ(daily["day"], o.day);
  EXPECT_EQ(daily["date"], o.date);
  EXPECT_EQ(daily["taken"], o.taken);
  game::DailyChallenge& d = Daily();
  EXPECT_EQ(On(d.CloseImage), o.taken);
  EXPECT_EQ(On(d.NotImage), !o.taken);
  for (const auto* part : {&d.PlayButtonImage, &d.PlayButtonImage2, &d.PlayButtonText, &d.PlayButtonText2})
    EXPECT_EQ(Grey(*part), o.taken) << (*part)->name();
}

TEST(DailyMidnight, TheCardAndThePopUpShowTheNewDaysOffer) {
  // First showing on the 17th with 30 daily levels: the 17th offers index 0, the 18th index 1.
  struct Case {
    const char* what;
    const char* lastDailyLevel;
    bool popUp;
    bool takenBefore, takenAfter;
  } cases[] = {
      {"open both days, the pop-up up", "999", true, false, false},
      {"yesterday's taken offer on the card", "0", false, true, false},
      {"today's offer already taken, the pop-up up", "1", true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir data;
    {
      PlayHarness first(DailyMenu("2024-03-17T09:00:00", 30, {}, data.path()));  // fixes the difference
    }
    PlayHarness h(DailyMenu("2024-03-17T23:59:57", 30, {{"LastDailyLevel", c.lastDailyLevel}}, data.path()));
    if (c.popUp) h.Run("click DailyButton");
    ExpectOffer(h, {"Sunday", "17", "2024-03-17", c.takenBefore}, "before midnight");
    EXPECT_EQ(h.Report()["daily"]["popUp"], c.popUp);

    h.Run("wait 3.5");
    ExpectOffer(h, {"Monday", "18", "2024-03-18", c.takenAfter}, "after midnight");
    EXPECT_EQ(h.Report()["daily"]["countdown"], "23:59:59");
    EXPECT_EQ(h.Report()["daily"]["index"], 1);
    EXPECT_EQ(h.Report()["daily"]["popUp"], c.popUp);

    const int loads = h.runtime().scene().loadCount();
    Daily().DCPlayButton();
    h.Wait(0.1);
    if (c.takenAfter) {
      EXPECT_EQ(h.runtime().scene().loadCount(), loads) << "a taken offer does not play";
      h.Run("click Cross");  // and the pop-up still closes
      EXPECT_FALSE(Daily().PopUpActive);
    } else {
      EXPECT_EQ(h.runtime().prefs().GetInt("DailyLevelNumber"), 1) << "today's puzzle";
      EXPECT_TRUE(WaitForNextLevel(h, loads).state().DailyLevel);
    }
  }
}

TEST(DailyMidnight, TheCalendarMovesTodayOn) {
  struct Case {
    const char* what;
    const char* date;
    const char* paging;  // script lines run with the calendar open, before midnight
    const char* month;
    nlohmann::json today;
    std::vector<int> past;
    bool todayButton;
  } cases[] = {
      {"within the month",
       "2024-03-17T23:59:58",
       "",
       "March",
       18,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
       false},
      {"into the next month", "2024-03-31T23:59:58", "", "April", 1, {}, false},
      {"paged ahead to the month that begins",
       "2024-03-31T23:59:58",
       "click CalendarRightButton",
       "April",
       1,
       {},
       false},
      {"paged back: that month stays",
       "2024-03-31T23:59:58",
       "click CalendarLeftButton",
       "February",
       nullptr,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayHarness h(DailyMenu(c.date));
    h.Run("click CalendarButton");
    if (*c.paging) h.Run(c.paging);
    h.Run("wait 2.5");
    const nlohmann::json calendar = h.Report()["calendar"];
    EXPECT_EQ(calendar["month"], c.month);
    EXPECT_EQ(calendar["today"], c.today);
    EXPECT_EQ(calendar["past"], c.past);
    EXPECT_EQ(calendar["todayButton"], c.todayButton);
    EXPECT_EQ(h.level().widgets().Screens->openPopup(), game::kCalendarPopUp);
  }
}

TEST(DailyMidnight, ADailyLevelWonAfterMidnightRecordsTheDayItWasOffered) {
  struct Case {
    const char* date;  // two seconds before midnight
    const char* recorded;
    const char* next;  // the daily date after the win
  } cases[] = {
      {"2024-12-31T23:59:58", R"({"PlayedDay":[31],"PlayedMonth":[12],"PlayedYear":[2024]})", "2025-01-01"},
      // The last day that can be recorded: the clock runs on past it.
      {"9999-12-31T23:59:58", R"({"PlayedDay":[31],"PlayedMonth":[12],"PlayedYear":[9999]})", "10000-01-01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    PlayHarness h(DailyMenu(c.date));
    const int loads = h.runtime().scene().loadCount();
    h.Run("click DailyButton\nwait 0.1\nclick DCPlayButton");
    ASSERT_TRUE(WaitForNextLevel(h, loads).state().DailyLevel);
    h.Run("wait 2.5\ntap 0 6 5");
    ASSERT_TRUE(WaitFor(h, [&] { return Showing(h, "NextButton"); }));
    const int wonAt = h.runtime().scene().loadCount();
    h.Run("click NextButton");
    WaitForNextLevel(h, wonAt);
    EXPECT_EQ(h.runtime().data().Read("dailyInfo.json").value_or("(none)"), c.recorded);
    EXPECT_EQ(h.Report()["daily"]["date"], c.next);
  }
}

}  // namespace
}  // namespace play
