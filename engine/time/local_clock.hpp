// The local date and time: a civil-calendar value, calendar arithmetic, and injectable clocks.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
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

/// A source of the local date and time; game code never reads the wall clock directly.
class LocalClock {
 public:
  virtual ~LocalClock();
  virtual LocalDateTime Now() const = 0;
};

/// The device's wall clock in its local time zone.
class SystemLocalClock final : public LocalClock {
 public:
  LocalDateTime Now() const override;
};

/// A set time that moves only when told (tests, scripted play): advance it with game time.
class FixedLocalClock final : public LocalClock {
 public:
  explicit FixedLocalClock(LocalDateTime start = {});
  LocalDateTime Now() const override;
  /// Jumps to `t` and drops any fraction of a second carried so far.
  void Set(const LocalDateTime& t);
  /// Moves the time on; fractions of a second accumulate. Throws std::invalid_argument for a value that
  /// is not finite or beyond about thirty million years.
  void AdvanceSeconds(double seconds);

 private:
  LocalDateTime now_;
  double fraction_ = 0.0;  // of the current second, in [0, 1)
};

/// A clock set to start at a given time that then runs on with an elapsed-seconds source (game
/// time in scripted play, real time in a window); without a source it stands still.
class RunningLocalClock final : public LocalClock {
 public:
  using Elapsed = std::function<double()>;
  explicit RunningLocalClock(LocalDateTime start = {});
  /// Now() is start + whole seconds elapsed since the last Set or Follow. Throws
  /// std::out_of_range past the years an int holds.
  LocalDateTime Now() const override;
  /// Runs on with `elapsed` from here: the time shown now does not jump.
  void Follow(Elapsed elapsed);
  /// Jumps to `t`, then runs on from it.
  void Set(const LocalDateTime& t);

 private:
  double Reading() const;
  LocalDateTime start_;
  Elapsed elapsed_;
  double base_ = 0;  // the source's reading at the start
};

}  // namespace engine
