// "Day" bounded to the daily years: reading it from the store and moving it on by a day.
#include "game/daily/rules/day_offset.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/checked_int.hpp"
#include "engine/core/log.hpp"
#include "engine/store/pref_store.hpp"

namespace game {
namespace {

// Holds the daily offset to the range in which today plus the offset is still a daily date.
// BoundDayOffset works the range out from today; ReadDayOffset clamps the stored value with it and
// NextDayOffset refuses a step that it would clamp.
constexpr std::int64_t kSecondsPerDay = 86400;

std::int64_t DaysBetween(const engine::LocalDateTime& from, const engine::LocalDateTime& to) {
  return engine::SecondsBetween(from, to) / kSecondsPerDay;
}

}  // namespace

bool IsDailyYear(int year) { return year >= kFirstDailyYear && year <= kLastDailyYear; }

int BoundDayOffset(const engine::LocalDateTime& now, int day) {
  // Dropped to midnight so that the differences are whole days: from 13:45 on 30 December to 31
  // December 00:00 the division would give 0 days, not 1.
  const engine::LocalDateTime today{now.year, now.month, now.day, 0, 0, 0};
  const std::int64_t ahead = DaysBetween(today, {kLastDailyYear, 12, 31, 0, 0, 0});
  const std::int64_t back = DaysBetween({kFirstDailyYear, 1, 1, 0, 0, 0}, today);
  // Keeping 0 inside the range ensures lo <= hi, which std::clamp requires, even when today lies
  // outside the daily years.
  const std::int64_t hi = std::max<std::int64_t>(0, ahead);
  const std::int64_t lo = std::max<std::int64_t>(std::min<std::int64_t>(0, -back), std::numeric_limits<int>::min());
  return static_cast<int>(std::clamp<std::int64_t>(day, lo, hi));
}

std::optional<int> NextDayOffset(const engine::LocalDateTime& now, int day) {
  const std::optional<int> next = engine::CheckedAdd(day, 1);
  // On 31 December 9999 with offset 0, the next offset 1 is clamped back to 0, so there is none.
  // CheckedAdd covers the largest int.
  if (!next || BoundDayOffset(now, *next) != *next) return std::nullopt;
  return next;
}

int ReadDayOffset(const engine::PrefStore& prefs, const engine::LocalDateTime& now) {
  const int stored = prefs.GetInt("Day");
  const int day = BoundDayOffset(now, stored);
  if (day != stored)
    engine::LogWarning("\"Day\" " + std::to_string(stored) + " would take the daily date outside the years " +
                       std::to_string(kFirstDailyYear) + " to " + std::to_string(kLastDailyYear) + "; it is read as " +
                       std::to_string(day));
  return day;
}

}  // namespace game
