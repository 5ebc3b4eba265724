// The played-days file: reading it, appending a date, keeping a broken file aside.
#include "game/daily/rules/played_days_file.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/store/data_folder.hpp"
#include "engine/store/pref_store.hpp"
#include "game/daily/rules/daily_date.hpp"
#include "game/daily/rules/day_offset.hpp"

namespace game {
namespace {

// Reads and extends a JSON record of played dates held as three parallel lists. Parse throws
// BrokenPlayedDaysFile for text that is no such record, but cuts lists of unequal length to their
// common part and describes that in unequalLists. Load only warns about the cut, whereas Append,
// which is about to replace the file, first keeps the old one aside.
[[noreturn]] void Broken(const std::string& why) {
  throw BrokenPlayedDaysFile(std::string(PlayedDaysFile::kFileName) + ": " + why);
}

}  // namespace

// The three lists grow together, which keeps position i one date.
void DailySave::Add(const engine::LocalDateTime& date) {
  PlayedDay.push_back(date.day);
  PlayedMonth.push_back(date.month);
  PlayedYear.push_back(date.year);
}

PlayedDaysFile::Content PlayedDaysFile::Parse(std::string_view text) {
  // With exceptions switched off, a syntax error comes back as a discarded value, which the next
  // line turns into this file's own error.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) Broken("not JSON");
  if (!j.is_object()) Broken("not a JSON object");
  for (const char* member : {"PlayedDay", "PlayedMonth", "PlayedYear"}) {
    const auto it = j.find(member);
    if (it == j.end()) Broken(std::string("member \"") + member + "\" is missing");
    if (!it->is_array()) Broken(std::string("member \"") + member + "\" is not a list");
  }
  Content content;
  try {
    content.save = engine::ReadRecord<DailySave>(j, kFileName);
  } catch (const engine::JsonRecordError& e) {
    // Append catches only BrokenPlayedDaysFile, so without this translation a record that
    // ReadRecord rejects would stop the append instead of being kept aside.
    throw BrokenPlayedDaysFile(e.what());
  }
  DailySave& save = content.save;
  const std::size_t days = save.PlayedDay.size(), months = save.PlayedMonth.size(), years = save.PlayedYear.size();
  if (days != months || days != years) {
    // With lengths 3, 3 and 2 the first two dates stay, and the third, which has no year, is
    // dropped from all the lists.
    const std::size_t common = std::min({days, months, years});
    content.unequalLists = "the lists differ in length (PlayedDay " + std::to_string(days) + ", PlayedMonth " +
                           std::to_string(months) + ", PlayedYear " + std::to_string(years) + "); the first " +
                           std::to_string(common) + " dates are read";
    save.PlayedDay.resize(common);
    save.PlayedMonth.resize(common);
    save.PlayedYear.resize(common);
  }
  return content;
}

bool PlayedDaysFile::Exists() const { return folder_.Exists(kFileName); }

PlayedDaysFile::Content PlayedDaysFile::Read() const {
  const std::optional<std::string> text = folder_.Read(kFileName);
  // No file counts as an empty record with no fault noted, so the first Append simply starts the
  // file.
  if (!text) return {};
  return Parse(*text);
}

DailySave PlayedDaysFile::Load() const {
  Content content = Read();
  if (!content.unequalLists.empty())
    engine::LogWarning(folder_.PathOf(kFileName).string() + ": " + content.unequalLists);
  // A member of a local object is not moved on return by itself; without std::move the lists would
  // be copied.
  return std::move(content.save);
}

bool PlayedDaysFile::Append(const engine::LocalDateTime& date) const {
  if (!IsDailyYear(date.year)) {
    // The file keeps only dates its reader takes; the dates already in it stay as they are.
    engine::LogError("the daily date " + IsoDate(date) + " lies outside the years " + std::to_string(kFirstDailyYear) +
                     " to " + std::to_string(kLastDailyYear) + "; it is not recorded in " + std::string(kFileName));
    return false;
  }
  // Declared outside the try so that it stays empty after a broken file, and the new file then
  // holds only this date. Other exceptions pass through and end the append before anything is
  // written.
  Content content;
  try {
    content = Read();
  } catch (const BrokenPlayedDaysFile& e) {
    const std::string kept = folder_.KeepAside(kFileName);
    engine::LogError(std::string(e.what()) + "; it is kept as " + kept + " and a new one is started");
  }
  if (!content.unequalLists.empty()) {
    // Has to come before WriteAtomic, which replaces the file of the same name. The content still
    // holds the cut lists, so the readable dates carry over into the new file.
    const std::string kept = folder_.KeepAside(kFileName);
    engine::LogWarning(std::string(kFileName) + ": " + content.unequalLists + "; the file is kept as " + kept +
                       " and those dates are written with the new one");
  }
  content.save.Add(date);
  folder_.WriteAtomic(kFileName, engine::WriteRecord(content.save));
  return true;
}

// The error_code overloads report a missing file as an error value, not an exception, so it gives
// no stamp. The size is taken along with the time because an added date lengthens the file, which
// shows even if the two write times are equal.
std::optional<PlayedDaysFile::Stamp> PlayedDaysFile::CurrentStamp() const {
  const std::filesystem::path path = folder_.PathOf(kFileName);
  std::error_code error;
  Stamp stamp;
  stamp.written = std::filesystem::last_write_time(path, error);
  if (error) return std::nullopt;
  stamp.size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  return stamp;
}

engine::LocalDateTime DailyDate(const engine::LocalDateTime& now, int dayOffset) {
  return engine::AddDays(now, dayOffset);
}

void SaveDailyDateAsPlayed(const engine::DataFolder& folder, const engine::LocalDateTime& now,
                           const engine::PrefStore& prefs) {
  // One `now` serves both the bound and the date, so midnight cannot fall between them. The offset
  // is bounded as in DailyChallenge::Start.
  PlayedDaysFile(folder).Append(DailyDate(now, ReadDayOffset(prefs, now)));
}

}  // namespace game
