// The daily date at the ends of the years the played-days file keeps: a stored "Day" far ahead, the
// last day of year 9999 and the clock running past it. No far date is written and the history stays.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "engine/store/data_folder.hpp"
#include "engine/store/pref_store.hpp"
#include "tests/play/daily_flow.hpp"
#include "tests/play/level_flow.hpp"

namespace play {
namespace {

constexpr const char* kHistory = R"({"PlayedDay":[3,4,5],"PlayedMonth":[3,3,3],"PlayedYear":[2024,2024,2024]})";

TEST(DailyFarDates, TheDailyDateStopsAtTheLastDayAndTheHistoryIsKept) {
  // The difference is fixed at 17: 31 December offers index 14.
  struct Case {
    const char* what;
    const char* date;
    const char* day;
    const char* warning;  // at the first showing
  } cases[] = {
      {"a stored Day of five million", "2024-03-05T10:00:00", "5000000", "\"Day\" 5000000"},
      {"a stored Day at the top of an int", "2024-03-05T10:00:00", "2147483647", "\"Day\" 2147483647"},
      {"the clock set to the last day", "9999-12-31T10:00:00", "0", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir data;
    std::ofstream(data.path() + "/dailyInfo.json") << kHistory;
    PlayHarness h(DailyMenu(
        c.date, 30, {{"DailyFirstOpen", "1"}, {"DailyDifference", "17"}, {"Day", c.day}, {"LastDailyLevel", "14"}},
        data.path()));
    if (c.warning) {
      EXPECT_TRUE(h.log().HasWarning(c.warning));
    }
    nlohmann::json daily = h.Report()["daily"];
    EXPECT_EQ(daily["date"], "9999-12-31");
    EXPECT_EQ(daily["weekday"], "Friday");
    EXPECT_EQ(daily["taken"], true);

    // No day after it: the offer stays taken and "Day" is not touched.
    h.Run("click UnlockNextButton");
    EXPECT_TRUE(h.log().HasWarning("cannot move on past 9999-12-31"));
    daily = h.Report()["daily"];
    EXPECT_EQ(daily["date"], "9999-12-31");
    EXPECT_EQ(daily["taken"], true);
    EXPECT_TRUE(On(Daily().CloseImage));
    EXPECT_EQ(h.runtime().prefs().GetInt("Day"), std::stoi(c.day));

    // A win records the last day beside the history.
    Daily().JsonPlayedDaySave();
    EXPECT_EQ(*h.runtime().data().Read("dailyInfo.json"),
              R"({"PlayedDay":[3,4,5,31],"PlayedMonth":[3,3,3,12],"PlayedYear":[2024,2024,2024,9999]})");
  }
}

TEST(DailyFarDates, PastTheLastDailyYearAWinIsNotRecordedAndTheHistoryStays) {
  testsupport::TempDir data;
  std::ofstream(data.path() + "/dailyInfo.json") << kHistory;
  PlayHarness h(DailyMenu("9999-12-31T23:59:58", 30, {}, data.path()));
  h.Run("wait 2.5");
  EXPECT_EQ(h.Report()["daily"]["date"], "10000-01-01");
  Daily().JsonPlayedDaySave();
  EXPECT_TRUE(h.log().HasError("10000-01-01 lies outside the years 1 to 9999"));
  EXPECT_EQ(*h.runtime().data().Read("dailyInfo.json"), kHistory);
  EXPECT_FALSE(h.runtime().data().Exists("dailyInfo.json.broken-1"));

  // The calendar, showing January 10000, still holds the history.
  EXPECT_EQ(h.Report()["calendar"]["year"], 10000);
  EXPECT_EQ(Calendar(h).PlayedDatesSaveList, (std::vector<std::string>{"3:3:2024", "4:3:2024", "5:3:2024"}));
}

}  // namespace
}  // namespace play
