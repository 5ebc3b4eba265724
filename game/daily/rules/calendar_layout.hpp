// Rules of the month view: where a month's days sit in the grid, which days are past, paging.
#pragma once

#include "engine/core/local_date_time.hpp"

namespace game {

/// A month laid out in rows that start on Sunday.
struct MonthLayout {
  int firstSlot = 0;  // weekday of the 1st: 0 Sunday … 6 Saturday
  int days = 0;       // 28 … 31
  /// The slot of day d (1 … days).
  int SlotOf(int day) const { return firstSlot + day - 1; }
  /// The last slot used: at most 36 (a 31-day month starting on a Saturday).
  int LastSlot() const { return SlotOf(days); }
};

/// Throws std::invalid_argument for a month outside 1 … 12.
MonthLayout LayOutMonth(int year, int month);

/// `t` moved by whole calendar months; the day stays, or becomes the last day of a shorter
/// target month (31 January + 1 month is 28 or 29 February). The time of day is kept.
engine::LocalDateTime AddMonths(engine::LocalDateTime t, int months);

/// Whether day `day` of the displayed month lies before `today`.
bool IsPastDay(int year, int month, int day, const engine::LocalDateTime& today);

}  // namespace game
