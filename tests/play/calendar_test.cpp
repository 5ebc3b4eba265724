// The calendar played through: the month's slots, paging, past days, the today control, played days,
// odd and broken files, and reading the file once a change.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/store/data_folder.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/ui/text.hpp"
#include "tests/play/daily_flow.hpp"
#include "tests/play/level_flow.hpp"

namespace play {
namespace {

// Opens the daily menu at a fixed date, pages through the calendar by scripted clicks and compares
// the outcome in two places: the calendar section of the JSON report and the slot objects
// themselves. SlotDays() turns the slots into a list of numbers, and ExpectLaidOut() holds that
// list against the expected month. The tests of played days also compare dailyInfo.json as exact
// text, so key order and spacing matter there. Days() includes both ends: Days(1, 3) gives 1, 2,
// 3.
std::vector<int> Days(int from, int to) {
  std::vector<int> days;
  for (int d = from; d <= to; ++d) days.push_back(d);
  return days;
}

/// The day numbers shown, by slot; 0 for a hidden slot.
std::vector<int> SlotDays(PlayHarness& h) {
  std::vector<int> out;
  // Children are visited in order, so a position in the result is the slot's index. The label is
  // the slot's third child; std::stoi throws if a visible slot's text does not begin with a
  // number.
  for (engine::Transform* slot : Calendar(h).SlotLayer->transform().children())
    out.push_back(slot->gameObject().activeSelf()
                      ? std::stoi(slot->GetChild(2).gameObject().GetComponent<engine::ui::Text>()->text())
                      : 0);
  return out;
}

/// The month laid out from `firstSlot` with `days` days, the other slots hidden.
void ExpectLaidOut(PlayHarness& h, int firstSlot, int days) {
  const std::vector<int> slots = SlotDays(h);
  // 37 slots are the least that fit a 31-day month starting in slot 6, which fills slots 6 to 36.
  ASSERT_GE(slots.size(), 37u);
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    // With firstSlot 6, slot 6 gives day 1 and slot 36 day 31, while slot 5 gives 0 and so must be
    // hidden.
    const int day = i - firstSlot + 1;
    EXPECT_EQ(slots[static_cast<std::size_t>(i)], day >= 1 && day <= days ? day : 0) << "slot " << i;
  }
}

// The first of August 2026 is a Saturday, the last column of a week that starts on Sunday. This is
// the layout that reaches furthest into the slots.
TEST(Calendar, AThirtyOneDayMonthFromASaturdayUsesSlotThirtySix) {
  PlayHarness h(DailyMenu("2026-08-12T10:00:00"));
  ExpectLaidOut(h, 6, 31);
  const nlohmann::json calendar = h.Report()["calendar"];
  EXPECT_EQ(calendar["month"], "August");
  EXPECT_EQ(calendar["year"], 2026);
  EXPECT_EQ(calendar["today"], 12);
  EXPECT_EQ(calendar["todayButton"], false);
}

// The 31st has no counterpart in February, so carrying the day over unchanged would spill into
// March and skip a month. February 2027 has exactly four weeks, which is why March starts in slot
// 1 as well.
TEST(Calendar, PagingOnFromTheLastOfJanuaryLaysOutFebruaryThenMarch) {
  PlayHarness h(DailyMenu("2027-01-31T10:00:00"));
  ExpectLaidOut(h, 5, 31);
  h.Run("click CalendarButton\nclick CalendarRightButton");
  EXPECT_EQ(h.Report()["calendar"]["month"], "February");
  ExpectLaidOut(h, 1, 28);
  EXPECT_EQ(Calendar(h).CurrentDay.day, 28);  // clamped to the shorter month
  h.Run("click CalendarRightButton");
  EXPECT_EQ(h.Report()["calendar"]["month"], "March");
  ExpectLaidOut(h, 1, 31);
  EXPECT_EQ(h.Report()["calendar"]["year"], 2027);
}

TEST(Calendar, PastDaysAndTodayFollowTheDisplayedMonth) {
  PlayHarness h(DailyMenu("2026-12-24T10:00:00"));
  h.Run("click CalendarButton");
  struct Step {
    const char* button;
    const char* month;
    int year;
    nlohmann::json today;
    std::vector<int> past;
    bool todayButton;
  } steps[] = {
      {nullptr, "December", 2026, 24, Days(1, 23), false},
      {"CalendarLeftButton", "November", 2026, nullptr, Days(1, 30), true},  // every day of an earlier month
      {"CalendarRightButton", "December", 2026, 24, Days(1, 23), false},     // back: the control hides
      {"CalendarRightButton", "January", 2027, nullptr, {}, true},           // no day of a later month
      {"TodayButtonObject", "December", 2026, 24, Days(1, 23), true},        // today leaves it shown
  };
  for (const auto& step : steps) {
    if (step.button) h.Run(std::string("click ") + step.button);
    const nlohmann::json c = h.Report()["calendar"];
    EXPECT_EQ(c["month"], step.month) << step.month;
    EXPECT_EQ(c["year"], step.year) << step.month;
    EXPECT_EQ(c["today"], step.today) << step.month;
    EXPECT_EQ(c["past"], step.past) << step.month;
    EXPECT_EQ(c["todayButton"], step.todayButton) << step.month;
  }
}

TEST(Calendar, TwoWinsOfTheSameDayAreRecordedTwiceAndMarkedOnce) {
  PlayHarness h(DailyMenu("2024-03-17T10:00:00", 30, {{"DailyLevelNumber", "0"}, {"LastDailyLevel", "0"}}));
  for (int win = 0; win < 2; ++win) {
    ASSERT_TRUE(h.level().state().DailyLevel);
    if (!h.input().IsGameStart) h.Run("click PlayButton");
    h.Run("tap 0 6 5");
    ASSERT_TRUE(WaitFor(h, [&] { return Showing(h, "NextButton"); }));
    const int loads = h.runtime().scene().loadCount();
    h.Run("click NextButton");
    // The win has used up the offer. Setting the index back after the click, but before the next
    // scene is loaded, makes that load start the daily level again, as the check at the top of the
    // loop demands.
    if (win == 0) h.runtime().prefs().SetInt("DailyLevelNumber", 0);  // the same offer once more
    WaitForNextLevel(h, loads);
  }
  // The three lists are parallel: entry i of each together makes one date. Both wins stay in the
  // file and in the saved list, while the report names day 17 once.
  EXPECT_EQ(*h.runtime().data().Read("dailyInfo.json"),
            R"({"PlayedDay":[17,17],"PlayedMonth":[3,3],"PlayedYear":[2024,2024]})");
  EXPECT_EQ(Calendar(h).PlayedDatesSaveList, (std::vector<std::string>{"17:3:2024", "17:3:2024"}));
  EXPECT_EQ(h.Report()["calendar"]["played"], nlohmann::json::array({17}));
}

TEST(Calendar, ABrokenPlayedDaysFileShowsNoPlayedDayAndIsKeptAsItIs) {
  struct Case {
    const char* what;
    const char* content;
    const char* fault;
  } cases[] = {
      {"not JSON", R"({"PlayedDay":[3,)", "not JSON"},
      {"a member missing", R"({"PlayedDay":[3],"PlayedMonth":[3]})", "\"PlayedYear\" is missing"},
  };
  for (const auto& c : cases) {
    testsupport::TempDir data;
    std::ofstream(data.path() + "/dailyInfo.json") << c.content;
    PlayHarness h(DailyMenu("2024-03-17T10:00:00", 30, {}, data.path()));
    EXPECT_EQ(h.Report()["calendar"]["played"], nlohmann::json::array()) << c.what;
    // Paging reads the file again, and says nothing new.
    h.Run("click CalendarButton\nclick CalendarLeftButton\nclick CalendarRightButton");
    std::vector<std::string> lines;
    for (const auto& e : h.log().errors())
      if (e.find("dailyInfo.json") != std::string::npos) lines.push_back(e);
    ASSERT_EQ(lines.size(), 1u) << c.what;
    EXPECT_NE(lines[0].find(c.fault), std::string::npos) << lines[0];
    EXPECT_EQ(*h.runtime().data().Read("dailyInfo.json"), c.content) << c.what;
    EXPECT_EQ(h.Report()["daily"]["index"], 0) << "the panel keeps working";

    // The next win keeps the broken file aside and starts a new one.
    Daily().JsonPlayedDaySave();
    EXPECT_EQ(*h.runtime().data().Read("dailyInfo.json.broken-1"), c.content) << c.what;
    EXPECT_EQ(*h.runtime().data().Read("dailyInfo.json"),
              R"({"PlayedDay":[17],"PlayedMonth":[3],"PlayedYear":[2024]})");
  }
}

/// The lines of `lines` that name the played-days file.
std::vector<std::string> FileLines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.find("dailyInfo.json") != std::string::npos) out.push_back(l);
  return out;
}

TEST(Calendar, DatesThatAreNoDateMarkNothingAndTheRestStayMarked) {
  struct Case {
    const char* what;
    const char* content;
    std::vector<int> played;  // in March 2024
    std::vector<std::string> warnings;
    const char* afterWin;   // the file after a win on 17 March
    const char* keptAside;  // the original, when it had to be kept aside
  } cases[] = {
      {"an impossible date beside a real one",
       R"({"PlayedDay":[5,31],"PlayedMonth":[3,2],"PlayedYear":[2024,2024]})",
       {5},
       {},
       R"({"PlayedDay":[5,31,17],"PlayedMonth":[3,2,3],"PlayedYear":[2024,2024,2024]})",
       nullptr},
      {"lists of unequal length",
       R"({"PlayedDay":[5,9,12],"PlayedMonth":[3,3],"PlayedYear":[2024,2024,2024]})",
       {5, 9},
       {"differ in length"},
       R"({"PlayedDay":[5,9,17],"PlayedMonth":[3,3,3],"PlayedYear":[2024,2024,2024]})",
       R"({"PlayedDay":[5,9,12],"PlayedMonth":[3,3],"PlayedYear":[2024,2024,2024]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir data;
    std::ofstream(data.path() + "/dailyInfo.json") << c.content;
    PlayHarness h(DailyMenu("2024-03-17T10:00:00", 30, {}, data.path()));
    EXPECT_EQ(h.Report()["calendar"]["played"], nlohmann::json(c.played));
    // A year of paging there and back reads the file no more: one warning at most.
    h.Run("click CalendarButton");
    for (int i = 0; i < 12; ++i) h.Run("click CalendarRightButton");
    h.Run("click TodayButtonObject");
    EXPECT_EQ(h.Report()["calendar"]["played"], nlohmann::json(c.played));
    const std::vector<std::string> warnings = FileLines(h.log().warnings());
    ASSERT_EQ(warnings.size(), c.warnings.size());
    for (std::size_t i = 0; i < warnings.size(); ++i) EXPECT_NE(warnings[i].find(c.warnings[i]), std::string::npos);
    EXPECT_TRUE(FileLines(h.log().errors()).empty());

    // A win changes the file: the next drawing reads it again and marks the day.
    Daily().JsonPlayedDaySave();
    EXPECT_EQ(*h.runtime().data().Read("dailyInfo.json"), c.afterWin);
    EXPECT_EQ(h.runtime().data().Read("dailyInfo.json.broken-1"),
              c.keptAside ? std::optional<std::string>(c.keptAside) : std::nullopt);
    h.Run("click CalendarRightButton\nclick CalendarLeftButton");
    std::vector<int> marked = c.played;
    marked.push_back(17);
    EXPECT_EQ(h.Report()["calendar"]["played"], nlohmann::json(marked));
  }
}

}  // namespace
}  // namespace play
