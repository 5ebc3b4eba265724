// Civil-calendar arithmetic over a day count since 1970-01-01.
#include "engine/core/local_date_time.hpp"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Plain division truncates toward zero, so one is taken off when there is a remainder and the
// signs differ: -1 over 86400 gives -1, the day before the epoch.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
// For a positive b the result is in 0..b-1: -1 mod 12 is 11.
constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) { return a - FloorDiv(a, b) * b; }

// Days since 1970-01-01 (H. Hinnant's days_from_civil); linear in the day, the month is normalised first.
std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
  // Months outside 1-12 carry into the year: month 14 becomes February of the next year, month 0
  // December of the one before.
  y += FloorDiv(m - 1, 12);
  m = FloorMod(m - 1, 12) + 1;
  // Years are counted from March here, which puts the leap day last, where it shifts no other
  // month.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  // (153 * n + 2) / 5 is the number of days before the nth month after March: 31 for April, 61 for
  // May.
  const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // A 400-year era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01, so the
  // epoch itself gives 0.
  return era * 146097 + doe - 719468;
}

std::int64_t ToSeconds(const LocalDateTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * kSecondsPerDay + std::int64_t{t.hour} * 3600 +
         std::int64_t{t.minute} * 60 + t.second;
}

LocalDateTime FromSeconds(std::int64_t total) {
  const std::int64_t days = FloorDiv(total, kSecondsPerDay);
  // Within 0..86399 even for negative totals, because days was floored: -1 gives day -1 at
  // 23:59:59.
  const std::int64_t secondOfDay = total - days * kSecondsPerDay;
  const std::int64_t z = days + 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. The last term keeps the era's final day,
  // 146096, in year 399 instead of 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  // mp counts from March, so 10 and 11 are January and February, which belong to the next civil
  // year.
  const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  // Tested while still 64-bit, before the cast to int could lose the value.
  if (year < std::numeric_limits<int>::min() || year > std::numeric_limits<int>::max()) {
    throw std::out_of_range("date beyond the supported years");
  }
  return {static_cast<int>(year),
          static_cast<int>(month),
          static_cast<int>(doy - (153 * mp + 2) / 5 + 1),
          static_cast<int>(secondOfDay / 3600),
          static_cast<int>(secondOfDay / 60 % 60),
          static_cast<int>(secondOfDay % 60)};
}

// The caller ensures that at + count lies within text. Signs and spaces are refused, and out is
// written only on success.
bool ParseDigits(std::string_view text, std::size_t at, std::size_t count, int& out) {
  int v = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  out = v;
  return true;
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) throw std::invalid_argument("month " + std::to_string(month) + " is not 1-12");
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The month is tested before DaysInMonth is called, which throws for one outside 1-12.
bool IsValidDateTime(const LocalDateTime& t) {
  return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 &&
         t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

int DayOfWeek(const LocalDateTime& t) {
  // 1970-01-01 was a Thursday.
  return static_cast<int>(FloorMod(DaysFromCivil(t.year, t.month, t.day) + 4, 7));
}

// Widened before multiplying, as the seconds of some 25000 days already exceed a 32-bit int.
LocalDateTime AddDays(LocalDateTime t, int days) { return AddSeconds(t, std::int64_t{days} * kSecondsPerDay); }

LocalDateTime AddSeconds(LocalDateTime t, std::int64_t seconds) {
  const std::int64_t base = ToSeconds(t);
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // The limit is moved by seconds instead of adding to base, so the test itself cannot overflow.
  if ((seconds > 0 && base > kMax - seconds) || (seconds < 0 && base < kMin - seconds)) {
    throw std::out_of_range("date beyond the supported years");
  }
  return FromSeconds(base + seconds);
}

std::int64_t SecondsBetween(const LocalDateTime& from, const LocalDateTime& to) {
  return ToSeconds(to) - ToSeconds(from);
}

std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text) {
  // The length is checked first, which keeps every fixed index below in range.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  LocalDateTime t;
  if (!ParseDigits(text, 0, 4, t.year) || !ParseDigits(text, 5, 2, t.month) || !ParseDigits(text, 8, 2, t.day) ||
      !ParseDigits(text, 11, 2, t.hour) || !ParseDigits(text, 14, 2, t.minute) || !ParseDigits(text, 17, 2, t.second) ||
      !IsValidDateTime(t)) {
    return std::nullopt;
  }
  return t;
}

std::string FormatLocalDateTime(const LocalDateTime& t) {
  // Six ints of up to 11 characters, five separators and the terminator need 72 bytes, so even
  // out-of-range fields fit.
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buffer;
}

}  // namespace engine
