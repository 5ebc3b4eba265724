// The played-days file: the date of every won daily level, in the order they were won.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/local_date_time.hpp"
#include "engine/store/json_record.hpp"

namespace engine {
class DataFolder;
class PrefStore;
}  // namespace engine

namespace game {

/// The file's record: position i of the three lists is one played date. The same date may
/// occur more than once. A position that is no date (30 February, month 13) is kept as the file
/// holds it and marks no day.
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

/// A played-days file that is not a record: not JSON, not an object, a member missing or not a
/// list of integers.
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

  /// The file as read: the positions that all three lists have, and, when the lists differ in
  /// length, what the file holds.
  struct Content {
    DailySave save;
    std::string unequalLists;  // empty when the three lists have one length
  };

  /// What tells one content of the file from the next without reading it.
  struct Stamp {
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };

  bool Exists() const;
  /// The played dates; an empty record when there is no file. Lists of unequal length give the
  /// positions all three have, with a warning. Throws BrokenPlayedDaysFile, and
  /// std::runtime_error when the file cannot be read.
  DailySave Load() const;
  /// Appends the day of `date`, unless it lies outside the daily years (logged as an error and
  /// false: the file is left as it is). A broken file is never overwritten: it is moved aside
  /// under a new name (logged as an error) and a new file is started with this date; a file of
  /// unequal lists is moved aside too, and its aligned dates are written with this one. A file
  /// that cannot be read stops the append (std::runtime_error), so nothing is lost either.
  bool Append(const engine::LocalDateTime& date) const;
  /// None when there is no file (or it cannot be looked at).
  std::optional<Stamp> CurrentStamp() const;

  /// Throws BrokenPlayedDaysFile.
  static Content Parse(std::string_view text);

 private:
  /// The content of the file; an empty one when there is none.
  Content Read() const;

  const engine::DataFolder& folder_;
};

/// The date of the daily offer: the local date moved on by the days the offer runs ahead.
engine::LocalDateTime DailyDate(const engine::LocalDateTime& now, int dayOffset);

/// Records the daily date (`now`'s date plus the stored "Day", bounded) as played, as the daily
/// screen does when the player moves on from a won daily level.
void SaveDailyDateAsPlayed(const engine::DataFolder& folder, const engine::LocalDateTime& now,
                           const engine::PrefStore& prefs);

}  // namespace game
