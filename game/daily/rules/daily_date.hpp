// Rules of the daily offer: its index in the daily list, its texts and its countdown.
#pragma once

#include <optional>
#include <string>

#include "engine/core/local_date_time.hpp"

namespace game {

/// The English weekday name of a day of the week (0 Sunday … 6 Saturday), whatever the device's
/// language. Throws std::out_of_range outside 0 … 6.
const char* WeekdayName(int dayOfWeek);

/// "DailyDifference" as the first showing stores it: the day of the month modulo the number of
/// daily levels. None when there is no daily level (nothing to store yet).
std::optional<int> FirstDailyDifference(int dayOfMonth, int dailyCount);

/// The daily index: the day of the month less the stored difference, wrapped into 0 … count-1
/// (a negative difference wraps to the top). None when there is no daily level.
std::optional<int> DailyIndex(int dayOfMonth, int difference, int dailyCount);

/// The time left until midnight, truncated to the second, as "HH:MM:SS": 10:14:49 at 13:45:10.
std::string CountdownToMidnight(const engine::LocalDateTime& now);

/// The calendar's key of a played date: day, month and year without leading zeros ("5:3:2024").
std::string DateKey(int day, int month, int year);

/// Whether the two fall on one calendar day.
bool SameDay(const engine::LocalDateTime& a, const engine::LocalDateTime& b);

/// "YYYY-MM-DD".
std::string IsoDate(const engine::LocalDateTime& date);

}  // namespace game
