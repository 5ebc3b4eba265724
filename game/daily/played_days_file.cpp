// The played-days file: reading it strictly, appending a date, keeping a broken file aside.
#include "game/daily/played_days_file.hpp"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/store/data_folder.hpp"
#include "engine/store/pref_store.hpp"

namespace game {
namespace {

bool IsPlayedDate(int day, int month, int year) {
  return year >= 1 && year <= 9999 && engine::IsValidDateTime({year, month, day, 0, 0, 0});
}

// Being noreturn, it ends Parse at the failed check, so later checks can rely on the earlier ones.
[[noreturn]] void Broken(const std::string& why) {
  throw BrokenPlayedDaysFile(std::string(PlayedDaysFile::kFileName) + ": " + why);
}

}  // namespace

void DailySave::Add(const engine::LocalDateTime& date) {
  PlayedDay.push_back(date.day);
  PlayedMonth.push_back(date.month);
  PlayedYear.push_back(date.year);
}

// Checks go from the outer shape to the single entries. A returned record has three lists of equal
// length, where index i names one valid date across them.
DailySave PlayedDaysFile::Parse(std::string_view text) {
  // The false turns parse exceptions off; bad text yields a discarded value instead.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) Broken("not JSON");
  if (!j.is_object()) Broken("not a JSON object");
  for (const char* member : {"PlayedDay", "PlayedMonth", "PlayedYear"}) {
    const auto it = j.find(member);
    if (it == j.end()) Broken(std::string("member \"") + member + "\" is missing");
    if (!it->is_array()) Broken(std::string("member \"") + member + "\" is not a list");
  }
  DailySave save;
  try {
    save = engine::ReadRecord<DailySave>(j, kFileName);
  } catch (const engine::JsonRecordError& e) {
    // Translated because Append recovers only from BrokenPlayedDaysFile; another type would pass
    // through it.
    throw BrokenPlayedDaysFile(e.what());
  }
  // Must precede the loop, which reads all three lists at one index without bounds checks.
  if (save.PlayedMonth.size() != save.size() || save.PlayedYear.size() != save.size())
    Broken("the three lists differ in length");
  for (std::size_t i = 0; i < save.size(); ++i) {
    if (!IsPlayedDate(save.PlayedDay[i], save.PlayedMonth[i], save.PlayedYear[i]))
      Broken("entry " + std::to_string(i) + " is not a date");
  }
  return save;
}

bool PlayedDaysFile::Exists() const { return folder_.Exists(kFileName); }

DailySave PlayedDaysFile::Load() const {
  const std::optional<std::string> text = folder_.Read(kFileName);
  // A file that does not exist yet is an empty record, not a broken one.
  if (!text) return {};
  return Parse(*text);
}

// Rewrites the whole file with one more entry. Duplicates are kept: saving the same date twice
// stores two entries.
void PlayedDaysFile::Append(const engine::LocalDateTime& date) const {
  DailySave save;
  try {
    save = Load();
  } catch (const BrokenPlayedDaysFile& e) {
    // Moved aside before the write below, which uses the same name. If this throws, nothing is
    // written.
    const std::string kept = folder_.KeepAside(kFileName);
    engine::LogError(std::string(e.what()) + "; it is kept as " + kept + " and a new one is started");
    save = {};
  }
  save.Add(date);
  folder_.WriteAtomic(kFileName, engine::WriteRecord(save));
}

engine::LocalDateTime DailyDate(const engine::LocalDateTime& now, int dayOffset) {
  return engine::AddDays(now, dayOffset);
}

// Does the work of DailyChallenge::JsonPlayedDaySave without a panel, taking the offset from the
// stored "Day". unlockNextLevel must therefore keep that value in step with its member.
void SaveDailyDateAsPlayed(const engine::DataFolder& folder, const engine::LocalClock& clock,
                           const engine::PrefStore& prefs) {
  PlayedDaysFile(folder).Append(DailyDate(clock.Now(), prefs.GetInt("Day")));
}

}  // namespace game
