// Rules of the month view: grid slots, past days, month paging with the day clamped.
#include "game/daily/rules/calendar_layout.hpp"

#include <algorithm>
#include <stdexcept>

namespace game {

// Places a month in a grid of weeks, moves a date by whole months and tells past days from the
// rest, all without keeping any state.
MonthLayout LayOutMonth(int year, int month) {
  const int days = engine::DaysInMonth(year, month);
  return {engine::DayOfWeek({year, month, 1, 0, 0, 0}), days};
}

engine::LocalDateTime AddMonths(engine::LocalDateTime t, int months) {
  // Counting in months lets the year carry by itself: January 2024 less one month is 24288 - 1 =
  // 24287, which splits into year 2023 and month0 11, December.
  const long long index = static_cast<long long>(t.year) * 12 + (t.month - 1) + months;
  long long year = index / 12;
  long long month0 = index % 12;
  // Division truncates toward zero, so a negative index needs this step to give a month0 of 0 …
  // 11.
  if (month0 < 0) {
    month0 += 12;
    year -= 1;
  }
  if (year < 1 || year > 9999) throw std::out_of_range("date beyond the supported years");
  t.year = static_cast<int>(year);
  t.month = static_cast<int>(month0) + 1;
  t.day = std::min(t.day, engine::DaysInMonth(t.year, t.month));
  return t;
}

bool IsPastDay(int year, int month, int day, const engine::LocalDateTime& today) {
  if (year != today.year) return year < today.year;
  if (month != today.month) return month < today.month;
  return day < today.day;
}

}  // namespace game
