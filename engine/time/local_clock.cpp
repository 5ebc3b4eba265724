// Civil-calendar arithmetic over a day count since 1970-01-01, and the two local clocks.
#include "engine/time/local_clock.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// Far beyond any calendar use, and small enough that no sum below can overflow.
constexpr double kMaxAdvanceSeconds = 1e15;

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) { return a - FloorDiv(a, b) * b; }

// Days since 1970-01-01 (H. Hinnant's days_from_civil); linear in the day, the month is normalised first.
std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
  y += FloorDiv(m - 1, 12);
  m = FloorMod(m - 1, 12) + 1;
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

std::int64_t ToSeconds(const LocalDateTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * kSecondsPerDay + std::int64_t{t.hour} * 3600 +
         std::int64_t{t.minute} * 60 + t.second;
}

LocalDateTime FromSeconds(std::int64_t total) {
  const std::int64_t days = FloorDiv(total, kSecondsPerDay);
  const std::int64_t secondOfDay = total - days * kSecondsPerDay;
  const std::int64_t z = days + 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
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

bool IsValidDateTime(const LocalDateTime& t) {
  return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 &&
         t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

int DayOfWeek(const LocalDateTime& t) {
  // 1970-01-01 was a Thursday.
  return static_cast<int>(FloorMod(DaysFromCivil(t.year, t.month, t.day) + 4, 7));
}

LocalDateTime AddDays(LocalDateTime t, int days) { return AddSeconds(t, std::int64_t{days} * kSecondsPerDay); }

LocalDateTime AddSeconds(LocalDateTime t, std::int64_t seconds) {
  const std::int64_t base = ToSeconds(t);
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  if ((seconds > 0 && base > kMax - seconds) || (seconds < 0 && base < kMin - seconds)) {
    throw std::out_of_range("date beyond the supported years");
  }
  return FromSeconds(base + seconds);
}

std::int64_t SecondsBetween(const LocalDateTime& from, const LocalDateTime& to) {
  return ToSeconds(to) - ToSeconds(from);
}

std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text) {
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
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buffer;
}

LocalClock::~LocalClock() = default;

LocalDateTime SystemLocalClock::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) throw std::runtime_error("local time is not available");
  // A leap second reads as the last ordinary second of its minute.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec > 59 ? 59 : local.tm_sec};
}

FixedLocalClock::FixedLocalClock(LocalDateTime start) : now_(start) {}

LocalDateTime FixedLocalClock::Now() const { return now_; }

void FixedLocalClock::Set(const LocalDateTime& t) {
  now_ = t;
  fraction_ = 0.0;
}

void FixedLocalClock::AdvanceSeconds(double seconds) {
  if (!std::isfinite(seconds) || std::fabs(seconds) > kMaxAdvanceSeconds) {
    throw std::invalid_argument("cannot advance the clock by " + std::to_string(seconds) + " s");
  }
  const double sum = fraction_ + seconds;
  // Frame deltas such as 0.02 do not add up exactly; a sum a hair below a whole second counts as whole.
  const double whole = std::floor(sum + 1e-9);
  fraction_ = std::max(0.0, sum - whole);
  now_ = AddSeconds(now_, static_cast<std::int64_t>(whole));
}

RunningLocalClock::RunningLocalClock(LocalDateTime start) : start_(start) {}

double RunningLocalClock::Reading() const { return elapsed_ ? elapsed_() : 0.0; }

LocalDateTime RunningLocalClock::Now() const {
  const double seconds = Reading() - base_;
  if (!std::isfinite(seconds) || std::fabs(seconds) > kMaxAdvanceSeconds) {
    throw std::out_of_range("the clock has run " + std::to_string(seconds) + " s from its start");
  }
  // Game time sums float frame steps, each a hair short of its nominal length: hours of them fall
  // short of the whole second by less than a millisecond.
  return AddSeconds(start_, static_cast<std::int64_t>(std::floor(seconds + 1e-3)));
}

void RunningLocalClock::Follow(Elapsed elapsed) {
  start_ = Now();
  elapsed_ = std::move(elapsed);
  base_ = Reading();
}

void RunningLocalClock::Set(const LocalDateTime& t) {
  start_ = t;
  base_ = Reading();
}

}  // namespace engine
