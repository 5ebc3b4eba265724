// A local civil date and time and calendar arithmetic over it: plain values, no clock.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A local civil date and time in the proleptic Gregorian calendar; month 1-12, day 1-31, second 0-59.
/// Compares chronologically when valid.
struct LocalDateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  friend auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;
};

bool IsLeapYear(int year);
/// Throws std::invalid_argument for a month outside 1-12.
int DaysInMonth(int year, int month);
/// Whether every field is within its range (the day within its month).
bool IsValidDateTime(const LocalDateTime& t);
/// 0 = Sunday ... 6 = Saturday.
int DayOfWeek(const LocalDateTime& t);

/// Calendar arithmetic keeps the time of day and normalises out-of-range fields (day 32 of January is
/// 1 February). Throws std::out_of_range when the result's year does not fit an int.
LocalDateTime AddDays(LocalDateTime t, int days);
LocalDateTime AddSeconds(LocalDateTime t, std::int64_t seconds);
/// Seconds from `from` to `to`: positive when `to` is later.
std::int64_t SecondsBetween(const LocalDateTime& from, const LocalDateTime& to);

/// Exactly "YYYY-MM-DDTHH:MM:SS" with every field in range; anything else is nullopt.
std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text);
/// "YYYY-MM-DDTHH:MM:SS".
std::string FormatLocalDateTime(const LocalDateTime& t);

}  // namespace engine
