// Injectable clocks of the local date and time; game code never reads the wall clock directly.
#pragma once

#include <functional>

#include "engine/core/local_date_time.hpp"

namespace engine {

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
