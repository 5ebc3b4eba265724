// The played-days file: the date of every won daily level, in the order they were won.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/store/json_record.hpp"
#include "engine/time/local_clock.hpp"

namespace engine {
class DataFolder;
class PrefStore;
}  // namespace engine

namespace game {

/// The file's record: position i of the three lists is one played date. The same date may
/// occur more than once.
struct DailySave {
  std::vector<int> PlayedDay;    // day of the month, 1 … 31
  std::vector<int> PlayedMonth;  // 1 … 12
  std::vector<int> PlayedYear;   // four digits

  static constexpr auto kFields = std::make_tuple(engine::JsonField("PlayedDay", &DailySave::PlayedDay),
                                                  engine::JsonField("PlayedMonth", &DailySave::PlayedMonth),
                                                  engine::JsonField("PlayedYear", &DailySave::PlayedYear));

  std::size_t size() const { return PlayedDay.size(); }
  /// Appends the day of `date` (its time of day is not kept).
  void Add(const engine::LocalDateTime& date);
};

/// A played-days file that is not a valid record: not JSON, not an object, a member missing or
/// not a list of integers, lists of different lengths, or a date that does not exist.
class BrokenPlayedDaysFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// "dailyInfo.json" in the persistent data folder, written only here: read, append, then
/// replaced whole and atomically. The content is compact JSON with the three members in order.
class PlayedDaysFile {
 public:
  static constexpr std::string_view kFileName = "dailyInfo.json";

  explicit PlayedDaysFile(const engine::DataFolder& folder) : folder_(folder) {}

  bool Exists() const;
  /// The played dates; an empty record when there is no file. Throws BrokenPlayedDaysFile, and
  /// std::runtime_error when the file cannot be read.
  DailySave Load() const;
  /// Appends the day of `date`. A broken file is never overwritten: it is moved aside under a
  /// new name (logged as an error) and a new file is started with this date. A file that
  /// cannot be read stops the append (std::runtime_error), so nothing is lost either.
  void Append(const engine::LocalDateTime& date) const;

  /// The record checked as the file must hold it; throws BrokenPlayedDaysFile.
  static DailySave Parse(std::string_view text);

 private:
  const engine::DataFolder& folder_;
};

/// The date of the daily offer: the local date moved on by the days the offer runs ahead.
engine::LocalDateTime DailyDate(const engine::LocalDateTime& now, int dayOffset);

/// Records the daily date (the clock's date plus the stored "Day") as played, as the daily
/// screen does when the player moves on from a won daily level.
void SaveDailyDateAsPlayed(const engine::DataFolder& folder, const engine::LocalClock& clock,
                           const engine::PrefStore& prefs);

}  // namespace game
