// Local date and time: the calendar, arithmetic, parsing and formatting, and the two clocks.
#include "engine/time/local_clock.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace engine {

// GoogleTest finds this through argument-dependent lookup and then prints failed values as
// readable text. It has to stand in `engine` itself, since that lookup would not see it inside the
// unnamed namespace.
void PrintTo(const LocalDateTime& t, std::ostream* os) { *os << FormatLocalDateTime(t); }

namespace {

// Turns a literal into a value for the tests. A mistyped literal throws with its own text instead
// of dereferencing an empty optional, which would be undefined.
LocalDateTime At(const char* text) {
  const auto t = ParseLocalDateTime(text);
  if (!t) throw std::invalid_argument(text);
  return *t;
}

TEST(LocalClockTest, LeapYearsAndMonthLengths) {
  struct LeapCase {
    int year;
    bool leap;
  };
  // Century years are leap only when divisible by 400, which separates 1900 and 2100 from 2000 and
  // 2400. The rule also runs backwards through year 0 and below: -4 is leap, -1 is not.
  for (const LeapCase& c : std::vector<LeapCase>{{2024, true},
                                                 {2023, false},
                                                 {2000, true},
                                                 {1900, false},
                                                 {2100, false},
                                                 {2400, true},
                                                 {0, true},
                                                 {-4, true},
                                                 {-1, false}}) {
    EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
  }
  struct MonthCase {
    int year, month, days;
  };
  for (const MonthCase& c : std::vector<MonthCase>{{2024, 2, 29},
                                                   {2023, 2, 28},
                                                   {1900, 2, 28},
                                                   {2000, 2, 29},
                                                   {2023, 1, 31},
                                                   {2023, 4, 30},
                                                   {2023, 6, 30},
                                                   {2023, 7, 31},
                                                   {2023, 8, 31},
                                                   {2023, 9, 30},
                                                   {2023, 11, 30},
                                                   {2023, 12, 31}}) {
    EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
  }
  // Months are numbered from 1 to 12, and a number just outside either end throws instead of
  // yielding some length.
  EXPECT_THROW(DaysInMonth(2024, 0), std::invalid_argument);
  EXPECT_THROW(DaysInMonth(2024, 13), std::invalid_argument);
}

TEST(LocalClockTest, DayOfWeekOfKnownDates) {
  struct Case {
    const char* date;
    int weekday;  // 0 = Sunday
  };
  // Dates before 1970 are the delicate ones if days are counted from then. 1900-01-01 is day
  // -25567, and (4 - 25567) % 7 is -6 in C++, which needs 7 added to give 1, a Monday. The 2038
  // row lies one second past the range of a signed 32-bit time, and the varied times of day must
  // not shift the weekday.
  for (const Case& c : std::vector<Case>{{"1970-01-01T00:00:00", 4},
                                         {"2000-01-01T23:59:59", 6},
                                         {"2024-02-29T12:00:00", 4},
                                         {"2024-03-05T00:00:00", 2},
                                         {"1900-01-01T00:00:00", 1},
                                         {"2038-01-19T03:14:08", 2},
                                         {"1600-03-01T00:00:00", 3},
                                         {"0001-01-01T00:00:00", 1},
                                         {"9999-12-31T00:00:00", 5}}) {
    EXPECT_EQ(DayOfWeek(At(c.date)), c.weekday) << c.date;
  }
}

TEST(LocalClockTest, AddingDaysAndSecondsCrossesMonthAndYearEnds) {
  struct Case {
    const char* from;
    std::int64_t seconds;
    const char* to;
  };
  constexpr std::int64_t kDay = 86400;
  // Each row is checked forwards with AddSeconds and in both directions with SecondsBetween. 2024
  // has 366 days, so 365 days after 1 January is 31 December, not the next New Year.
  for (const Case& c : std::vector<Case>{{"2024-02-28T10:20:30", kDay, "2024-02-29T10:20:30"},
                                         {"2024-02-28T10:20:30", 2 * kDay, "2024-03-01T10:20:30"},
                                         {"2023-02-28T00:00:00", kDay, "2023-03-01T00:00:00"},
                                         {"2023-12-31T08:00:00", kDay, "2024-01-01T08:00:00"},
                                         {"2024-01-01T00:00:00", -kDay, "2023-12-31T00:00:00"},
                                         {"2024-01-01T00:00:00", 365 * kDay, "2024-12-31T00:00:00"},
                                         {"2024-04-30T23:59:59", 1, "2024-05-01T00:00:00"},
                                         {"2024-01-01T00:00:00", -1, "2023-12-31T23:59:59"},
                                         {"1999-12-31T23:59:59", 1, "2000-01-01T00:00:00"},
                                         {"1969-12-31T23:59:59", 1, "1970-01-01T00:00:00"}}) {
    const LocalDateTime from = At(c.from);
    const LocalDateTime to = At(c.to);
    EXPECT_EQ(AddSeconds(from, c.seconds), to) << c.from << " + " << c.seconds;
    EXPECT_EQ(SecondsBetween(from, to), c.seconds);
    EXPECT_EQ(SecondsBetween(to, from), -c.seconds);
    // Rows that are a whole number of days must give the same result through AddDays. The
    // remainder is 0 for -86400 too, so going backwards is covered.
    if (c.seconds % kDay == 0) {
      EXPECT_EQ(AddDays(from, static_cast<int>(c.seconds / kDay)), to);
    }
  }
  EXPECT_EQ(AddDays(LocalDateTime{2024, 1, 32, 0, 0, 0}, 0), At("2024-02-01T00:00:00"));  // normalised
  // Either end of the 64-bit range is a shift of some 292 billion years. The call must throw
  // rather than wrap round to a plausible date.
  EXPECT_THROW(AddSeconds(At("2024-01-01T00:00:00"), std::numeric_limits<std::int64_t>::max()), std::out_of_range);
  EXPECT_THROW(AddSeconds(At("2024-01-01T00:00:00"), std::numeric_limits<std::int64_t>::min()), std::out_of_range);
}

TEST(LocalClockTest, ParsingAcceptsOnlyTheExactFormInRange) {
  EXPECT_EQ(ParseLocalDateTime("2024-02-29T12:34:56"), (LocalDateTime{2024, 2, 29, 12, 34, 56}));
  EXPECT_EQ(ParseLocalDateTime("0000-01-01T00:00:00"), (LocalDateTime{0, 1, 1, 0, 0, 0}));
  // The entries break the calendar, the ranges or the layout. " 2024-01-01T00:00:0" and
  // "+024-01-01T00:00:00" still have the right length of 19, and would slip past a parser built on
  // number functions that skip blanks and accept signs. Second 60 is refused, so leap seconds
  // cannot be expressed.
  for (const char* bad : {"2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-00-10T00:00:00", "2024-01-00T00:00:00",
                          "2024-01-32T00:00:00", "2024-04-31T00:00:00", "2024-01-01T24:00:00", "2024-01-01T00:60:00",
                          "2024-01-01T00:00:60", "2024-1-01T00:00:00", "2024-01-01 00:00:00", "2024-01-01T00:00:0x",
                          "2024-01-01T00:00:00Z", " 2024-01-01T00:00:0", "+024-01-01T00:00:00", "2024/01/01T00:00:00",
                          "", "2024-01-01"}) {
    EXPECT_EQ(ParseLocalDateTime(bad), std::nullopt) << bad;
  }
}

TEST(LocalClockTest, FormattingPadsAndRoundTrips) {
  EXPECT_EQ(FormatLocalDateTime({5, 3, 7, 1, 2, 3}), "0005-03-07T01:02:03");
  EXPECT_EQ(FormatLocalDateTime(At("2024-12-31T23:59:59")), "2024-12-31T23:59:59");
  // In this pair and the next, the earlier time has the larger day and time of day. Comparison
  // must therefore go from the year downwards, or the order would come out reversed.
  EXPECT_TRUE(At("2024-01-31T23:59:59") < At("2024-02-01T00:00:00"));
  EXPECT_TRUE(At("2023-12-31T23:59:59") < At("2024-01-01T00:00:00"));
  EXPECT_TRUE(At("2024-01-01T00:00:01") > At("2024-01-01T00:00:00"));
}

TEST(LocalClockTest, FixedClockMovesOnlyWhenTold) {
  FixedLocalClock clock(At("2024-03-05T23:59:58"));
  EXPECT_EQ(clock.Now(), At("2024-03-05T23:59:58"));
  // No single step reaches a whole second, so the clock moves only if fractions are carried from
  // call to call: 50 steps of 0.02 make one second. The 0.6 and 0.4 below complete the next one in
  // the same way.
  for (int i = 0; i < 50; ++i) clock.AdvanceSeconds(0.02);
  EXPECT_EQ(clock.Now(), At("2024-03-05T23:59:59"));
  clock.AdvanceSeconds(0.6);
  EXPECT_EQ(clock.Now(), At("2024-03-05T23:59:59"));
  clock.AdvanceSeconds(0.4);
  EXPECT_EQ(clock.Now(), At("2024-03-06T00:00:00"));
  // Half a second before midnight is 23:59:59.5, which reads as 23:59:59: going backwards rounds
  // down, not towards zero.
  clock.AdvanceSeconds(-0.5);
  EXPECT_EQ(clock.Now(), At("2024-03-05T23:59:59"));
  clock.AdvanceSeconds(86400.0 * 30);
  EXPECT_EQ(clock.Now(), At("2024-04-04T23:59:59"));

  clock.AdvanceSeconds(0.9);
  clock.Set(At("2025-01-01T00:00:00"));
  clock.AdvanceSeconds(0.5);
  EXPECT_EQ(clock.Now(), At("2025-01-01T00:00:00"));  // the earlier fraction was dropped
  // 1e300 is finite, yet far beyond a 64-bit count of seconds, and converting it to an integer
  // would be undefined. It is refused like NaN and infinity.
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300}) {
    EXPECT_THROW(clock.AdvanceSeconds(bad), std::invalid_argument);
  }
}

TEST(LocalClockTest, ARunningClockStartsWhereItIsSetAndRunsOnWithItsSource) {
  double elapsed = 100.0;  // the source need not start at 0
  RunningLocalClock clock(At("2024-03-05T23:59:58"));
  EXPECT_EQ(clock.Now(), At("2024-03-05T23:59:58"));  // no source yet: it stands
  // Follow takes the source's current reading, 100, as its starting point, so only later growth
  // counts. At 101.98 the clock has run 1.98 s and shows one second more; at 102 it shows two. The
  // lambda captures by reference, so changing `elapsed` is enough to move the clock.
  clock.Follow([&elapsed] { return elapsed; });
  struct Step {
    double elapsed;
    const char* now;
  } steps[] = {
      {100.0, "2024-03-05T23:59:58"},   // following does not jump
      {101.98, "2024-03-05T23:59:59"},  // whole seconds only
      {102.0, "2024-03-06T00:00:00"},   // midnight
      {102.0 + 86400.0 * 30, "2024-04-05T00:00:00"},
  };
  for (const auto& s : steps) {
    elapsed = s.elapsed;
    EXPECT_EQ(clock.Now(), At(s.now)) << s.elapsed;
  }
  // Game time adds float frame steps, which fall a hair short of whole seconds: an hour of them
  // still reads as the full hour.
  clock.Set(At("2024-03-05T23:00:00"));
  // 0.02f is about 4.5e-10 below 0.02, so 180000 frames end roughly 0.00008 s short of 3600. Now()
  // has to bridge that gap, yet must not round up at 101.98 above, which is 0.02 s short.
  for (int frame = 0; frame < 3600 * 50; ++frame) elapsed += 0.02f;
  EXPECT_EQ(clock.Now(), At("2024-03-06T00:00:00"));

  clock.Set(At("9999-12-31T23:59:59"));
  elapsed += 1;
  // Text is compared here because the form At() parses has a four-digit year.
  EXPECT_EQ(FormatLocalDateTime(clock.Now()), "10000-01-01T00:00:00");  // runs on past four digits
  elapsed = std::numeric_limits<double>::quiet_NaN();
  // A bad reading from the source surfaces when the time is asked for, and as out_of_range, where
  // FixedLocalClock throws invalid_argument from AdvanceSeconds.
  EXPECT_THROW(clock.Now(), std::out_of_range);
}

TEST(LocalClockTest, SystemClockGivesAValidLocalTime) {
  const SystemLocalClock clock;
  const LocalClock& source = clock;
  // The real time cannot be predicted, so the test checks only that the fields form a valid date
  // and time, read through the base class.
  EXPECT_TRUE(IsValidDateTime(source.Now()));
}

}  // namespace
}  // namespace engine
