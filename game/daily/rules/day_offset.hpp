// "Day": how many days the daily date runs ahead, held so that the daily date stays a date the
// played-days file keeps.
#pragma once

#include <optional>

#include "engine/core/local_date_time.hpp"

namespace engine {
class PrefStore;
}

namespace game {

/// The years a daily date may fall in: the played-days file records no date outside them, and a
/// set start of the clock lies inside them.
inline constexpr int kFirstDailyYear = 1;
inline constexpr int kLastDailyYear = 9999;

bool IsDailyYear(int year);

/// `day` held so that `now` moved on by it stays inside the daily years. When `now` itself lies
/// outside them the offset is only held back toward 0: the date never moves to before today.
int BoundDayOffset(const engine::LocalDateTime& now, int day);

/// The offset one day further on; none when that would leave the daily years.
std::optional<int> NextDayOffset(const engine::LocalDateTime& now, int day);

/// "Day" from the store, bounded; a stored value beyond the bound reads as the bound, with a
/// warning, and stays stored as it is.
int ReadDayOffset(const engine::PrefStore& prefs, const engine::LocalDateTime& now);

}  // namespace game
