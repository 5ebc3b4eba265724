// Rules of the daily offer: index, weekday names, the countdown to midnight, date keys.
#include "game/daily/rules/daily_date.hpp"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace game {

// Turns dates and clock readings into the daily index and into the texts that are shown or logged.
// FirstDailyDifference gives the value to be stored once, and DailyIndex subtracts it from a later
// day of the month to find that day's offer. The functions keep no state.
const char* WeekdayName(int dayOfWeek) {
  static constexpr std::array<const char*, 7> kNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                        "Thursday", "Friday", "Saturday"};
  return kNames.at(static_cast<std::size_t>(dayOfWeek));
}

std::optional<int> FirstDailyDifference(int dayOfMonth, int dailyCount) {
  if (dailyCount <= 0) return std::nullopt;
  return dayOfMonth % dailyCount;
}

std::optional<int> DailyIndex(int dayOfMonth, int difference, int dailyCount) {
  if (dailyCount <= 0) return std::nullopt;
  // Widened so that any stored difference is safe to subtract.
  const long long n = dailyCount;
  const long long r = (static_cast<long long>(dayOfMonth) - difference) % n;
  // The remainder takes the sign of the dividend: day 1 with difference 3 and 5 levels gives -2 %
  // 5 = -2, and adding 5 makes it index 3.
  return static_cast<int>(r < 0 ? r + n : r);
}

std::string CountdownToMidnight(const engine::LocalDateTime& now) {
  char text[48];
  // Each field is taken from its own maximum, so nothing is borrowed between them: midnight shows
  // 23:59:59 and the day's last second 00:00:00.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", 23 - now.hour, 59 - now.minute, 59 - now.second);
  return text;
}

std::string DateKey(int day, int month, int year) {
  return std::to_string(day) + ":" + std::to_string(month) + ":" + std::to_string(year);
}

bool SameDay(const engine::LocalDateTime& a, const engine::LocalDateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

std::string IsoDate(const engine::LocalDateTime& date) {
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace game
