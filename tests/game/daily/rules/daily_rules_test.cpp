// The daily offer's and the month view's rules: index, countdown, keys, the day offset's bounds,
// slots, past days, paging.
#include <gtest/gtest.h>

#include <limits>

#include "game/daily/rules/calendar_layout.hpp"
#include "game/daily/rules/daily_date.hpp"
#include "game/daily/rules/day_offset.hpp"

namespace game {
namespace {

// The time of day defaults to midnight, so cases about dates alone can leave it out.
engine::LocalDateTime At(int y, int m, int d, int hour = 0, int minute = 0, int second = 0) {
  return {y, m, d, hour, minute, second};
}

// The index is day minus difference, wrapped into 0 to count - 1. For day 5 and difference 17 that
// is -12, and adding 30 gives 18.
TEST(DailyRules, TheIndexRunsFromTheFirstShowingAndWrapsBelowZero) {
  // First showing on the 17th with 30 daily levels: the difference is 17.
  EXPECT_EQ(FirstDailyDifference(17, 30), 17);
  // Day 31 is reduced by the count to 1, and 31 - 1 = 30 wraps to 0, so the first showing still
  // starts at index 0.
  EXPECT_EQ(FirstDailyDifference(31, 30), 1);
  struct Case {
    int day, difference, count, expected;
  } cases[] = {
      {17, 17, 30, 0}, {20, 17, 30, 3}, {5, 17, 30, 18},  // -12 wraps to 18
      {31, 1, 30, 0},  {1, 0, 1, 0},    {3, 29, 30, 4},  {1, 2147483647, 30, 24},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DailyIndex(c.day, c.difference, c.count), c.expected)
        << c.day << " - " << c.difference << " mod " << c.count;
  // No daily level: nothing to divide by.
  EXPECT_EQ(DailyIndex(17, 0, 0), std::nullopt);
  // Both functions report a count of zero as no value, so a caller has to handle the empty result
  // before using an index.
  EXPECT_EQ(FirstDailyDifference(17, 0), std::nullopt);
}

// The count runs to 23:59:59 rather than to 24:00:00, so the day's last second reads 00:00:00 and
// midnight itself reads 23:59:59. From 13:45:10 that leaves 10:14:49.
TEST(DailyRules, TheCountdownShowsTheTimeLeftUntilMidnight) {
  struct Case {
    engine::LocalDateTime now;
    const char* expected;
  } cases[] = {
      {At(2024, 3, 17, 13, 45, 10), "10:14:49"},
      {At(2024, 3, 17, 23, 59, 59), "00:00:00"},
      {At(2024, 3, 18, 0, 0, 0), "23:59:59"},
      {At(2024, 3, 18, 9, 5, 3), "14:54:56"},
  };
  for (const auto& c : cases) EXPECT_EQ(CountdownToMidnight(c.now), c.expected) << engine::FormatLocalDateTime(c.now);
}

// Weekdays are numbered from Sunday as 0. DateKey writes day, month and year without padding,
// while IsoDate pads month and day to two digits; the two forms are not interchangeable.
TEST(DailyRules, NamesAndKeys) {
  const char* names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  for (int i = 0; i < 7; ++i) EXPECT_STREQ(WeekdayName(i), names[i]);
  EXPECT_THROW(WeekdayName(7), std::out_of_range);
  EXPECT_EQ(DateKey(5, 3, 2024), "5:3:2024");
  EXPECT_EQ(DateKey(17, 12, 2026), "17:12:2026");
  EXPECT_EQ(IsoDate(At(2024, 3, 5)), "2024-03-05");
}

// The first slot is the weekday of day 1, and the last slot is firstSlot + days - 1: March 2025
// gives 6 + 31 - 1 = 36.
TEST(CalendarLayout, AMonthStartsOnTheSlotOfItsFirstWeekday) {
  struct Case {
    int year, month, firstSlot, days, lastSlot;
  } cases[] = {
      {2026, 11, 0, 30, 29},  // starts on a Sunday
      {2025, 3, 6, 31, 36},   // 31 days from a Saturday: the last of the 37 slots
      {2027, 2, 1, 28, 28},
      {2024, 2, 4, 29, 32},  // leap year
  };
  for (const auto& c : cases) {
    const MonthLayout m = LayOutMonth(c.year, c.month);
    EXPECT_EQ(m.firstSlot, c.firstSlot) << c.year << "-" << c.month;
    EXPECT_EQ(m.days, c.days) << c.year << "-" << c.month;
    EXPECT_EQ(m.LastSlot(), c.lastSlot) << c.year << "-" << c.month;
  }
}

// Months are added across year ends in both directions, the time of day is kept, and the day is
// cut to the target month's length. A clamped day is not restored later: 31 January becomes 28
// February, then 28 March.
TEST(CalendarLayout, PagingKeepsTheDayOrClampsItToAShorterMonth) {
  struct Case {
    engine::LocalDateTime from;
    int months;
    engine::LocalDateTime expected;
  } cases[] = {
      {At(2027, 1, 31, 8, 30), 1, At(2027, 2, 28, 8, 30)},
      {At(2024, 1, 31), 1, At(2024, 2, 29)},
      {At(2027, 2, 28), 1, At(2027, 3, 28)},  // the clamped day stays
      {At(2027, 3, 31), -1, At(2027, 2, 28)},
      {At(2027, 1, 15), -1, At(2026, 12, 15)},
      {At(2026, 12, 15), 1, At(2027, 1, 15)},
      {At(2026, 5, 31), 13, At(2027, 6, 30)},
      {At(2026, 5, 10), -29, At(2023, 12, 10)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AddMonths(c.from, c.months), c.expected) << engine::FormatLocalDateTime(c.from) << " + " << c.months;
  // One month on would be year 10000, beyond the last daily year, and is refused rather than
  // clamped.
  EXPECT_THROW(AddMonths(At(9999, 12, 1), 1), std::out_of_range);
}

// BoundDayOffset clamps the offset so that today plus the offset stays within years 1 to 9999.
// NextDayOffset then gives the offset one day later, or nothing when the date is already the last
// one.
TEST(DailyRules, TheDayOffsetKeepsTheDailyDateInsideTheDailyYears) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  const engine::LocalDateTime march = At(2024, 3, 5, 23, 59, 59);
  struct Case {
    engine::LocalDateTime now;
    int day, bounded;
    std::optional<int> next;
  } cases[] = {
      {march, 0, 0, 1},
      {march, 400, 400, 401},
      {march, 2913108, 2913108, 2913109},       // 30 December 9999
      {march, 2913109, 2913109, std::nullopt},  // 31 December 9999: no day after it
      {march, 5000000, 2913109, std::nullopt},
      {march, kMax, 2913109, std::nullopt},
      {march, -738949, -738949, -738948},  // 1 January of year 1
      {march, kMin, -738949, -738948},
      {At(9999, 12, 31), 1, 0, std::nullopt},
      // Today past the last daily year: the date is never pulled back before today.
      {At(10000, 1, 1), 0, 0, std::nullopt},
      {At(10000, 1, 1), 3, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::FormatLocalDateTime(c.now) + " + " + std::to_string(c.day));
    EXPECT_EQ(BoundDayOffset(c.now, c.day), c.bounded);
    // The step is taken from the bounded offset, not the stored one: 5000000 is first held at
    // 2913109, which has no next day.
    EXPECT_EQ(NextDayOffset(c.now, c.bounded), c.next);
  }
}

// Year, month and day are compared in that order, so 25 December 2025 is past although its day
// number is above today's 24, and 1 January 2027 is not. Today itself does not count as past.
TEST(CalendarLayout, PastDaysLieBeforeToday) {
  const engine::LocalDateTime today = At(2026, 12, 24, 13);
  struct Case {
    int year, month, day;
    bool past;
  } cases[] = {
      {2026, 12, 23, true}, {2026, 12, 24, false}, {2026, 12, 25, false}, {2026, 11, 30, true},
      {2025, 12, 31, true}, {2027, 1, 1, false},   {2025, 12, 25, true},  {2027, 11, 1, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsPastDay(c.year, c.month, c.day, today), c.past) << c.year << "-" << c.month << "-" << c.day;
}

}  // namespace
}  // namespace game
