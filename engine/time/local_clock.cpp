// The device's wall clock and the two clocks that tests and scripted play set and run.
#include "engine/time/local_clock.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {
namespace {

// Far beyond any calendar use, and small enough that no sum below can overflow.
constexpr double kMaxAdvanceSeconds = 1e15;

}  // namespace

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
  // Also keeps the cast to an integer below within range.
  if (!std::isfinite(seconds) || std::fabs(seconds) > kMaxAdvanceSeconds) {
    throw std::invalid_argument("cannot advance the clock by " + std::to_string(seconds) + " s");
  }
  const double sum = fraction_ + seconds;
  // Frame deltas such as 0.02 do not add up exactly; a sum a hair below a whole second counts as whole.
  const double whole = std::floor(sum + 1e-9);
  // Stays at least 0 when the tolerance rounded up. Going back 0.5 from 0.4 gives whole -1 and
  // fraction 0.9.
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
