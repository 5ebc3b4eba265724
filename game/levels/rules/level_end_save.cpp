#include "game/levels/rules/level_end_save.hpp"

#include <exception>
#include <string>

#include "engine/core/log.hpp"
#include "engine/store/pref_store.hpp"

namespace game {

void SaveLevelEnd(engine::PrefStore& prefs, const std::vector<PrefWrite>& writes,
                  const std::function<void()>& recordDay, const std::function<void()>& alongside) {
  if (recordDay) {
    try {
      recordDay();
    } catch (const std::exception& e) {
      // The player still moves on; the day is missing from the calendar.
      engine::LogError(std::string("the daily level's day could not be recorded as played: ") + e.what());
    }
  }
  prefs.Batch([&] {
    for (const PrefWrite& w : writes) prefs.SetInt(w.key, w.value);
    if (alongside) alongside();
  });
}

}  // namespace game
