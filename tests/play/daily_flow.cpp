// Daily-challenge helpers for the end-to-end tests.
#include "tests/play/daily_flow.hpp"

#include <stdexcept>

#include "engine/store/json_record.hpp"
#include "tests/play/level_flow.hpp"

namespace play {

PlayOptions DailyMenu(const std::string& date, int dailyCount, Prefs prefs, std::string dataDir) {
  game::LevelLists lists = ShippedLists();
  // Copied before the list is cleared, because the loop below refills it from these names.
  const std::vector<std::string> shipped = lists.DCLevelPathString;
  lists.DCLevelPathString.clear();
  // The index wraps round the shipped names: with three of them, a count of 5 gives names 0, 1, 2,
  // 0, 1. A count of 0 leaves the list empty.
  for (int i = 0; i < dailyCount; ++i)
    lists.DCLevelPathString.push_back(shipped.at(static_cast<std::size_t>(i) % shipped.size()));
  PlayOptions o;
  // Each shipped name gets a level file, even one cut from the list.
  for (const std::string& name : shipped) o.files.emplace_back(name, OneClueLevel(name).ToJson());
  o.config = {{"level_lists", engine::WriteRecord(lists)}};
  o.prefs = {{"LevelNumber", "5"}, {"MainLevelNumber", "5"}, {"BonusLevelNumber", "5"}};
  // Appended after the defaults, so that a caller's value for the same key comes later and
  // replaces the 5.
  for (auto& p : prefs) o.prefs.push_back(std::move(p));
  o.date = date;
  o.dataDir = std::move(dataDir);
  return o;
}

game::DailyChallenge& Daily() {
  if (!game::DailyChallenge::I) throw std::runtime_error("no daily panel");
  return *game::DailyChallenge::I;
}

game::CalendarSystem& Calendar(PlayHarness& h) {
  auto* calendar = h.runtime().scene().FindObjectOfType<game::CalendarSystem>();
  if (!calendar) throw std::runtime_error("no calendar");
  return *calendar;
}

// A null handle counts as off, so expecting false does not prove that the object exists.
bool On(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }

void SetClock(PlayHarness& h, const std::string& date) {
  // The cast gives null if the run's clock is of another kind, which is reported below like an
  // unreadable date.
  auto* clock = dynamic_cast<engine::RunningLocalClock*>(&h.runtime().clock());
  const auto t = engine::ParseLocalDateTime(date);
  if (!clock || !t) throw std::runtime_error("no set clock or a bad date " + date);
  clock->Set(*t);
}

}  // namespace play
