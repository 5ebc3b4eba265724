/*
 * Describes the daily panel and the calendar for the JSON report, from the texts on their widgets
 * and from their own state. AddDailyMembers looks for each and adds its member only when it is
 * found, so a missing key means an absent panel, while a null "daily" means one that could not be
 * read.
 */
#include "app/daily_report.hpp"

#include "engine/store/pref_store.hpp"
#include "engine/ui/text.hpp"
#include "game/daily/calendar_system.hpp"
#include "game/daily/daily_challenge.hpp"
#include "game/daily/rules/daily_date.hpp"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// An unset text reads as "", so a missing label does not stop the report.
std::string TextOf(const engine::Ref<engine::ui::Text>& t) { return t ? t->text() : ""; }

Json Daily(const game::DailyChallenge& daily) {
  Json j;
  const std::optional<int> index = daily.DailyIndex();
  if (index) {
    j["index"] = *index;
  } else {
    j["index"] = nullptr;  // no daily level
  }
  j["taken"] = daily.Taken();
  j["date"] = game::IsoDate(daily.DailyDate());
  j["weekday"] = TextOf(daily.TodayName);
  j["month"] = TextOf(daily.MonthName);
  j["day"] = TextOf(daily.TodayInt);
  j["countdown"] = TextOf(daily.Counter);
  j["popUp"] = daily.PopUpActive;
  return j;
}

Json Calendar(const game::CalendarSystem& calendar) {
  const game::CalendarSystem::Shown shown = calendar.ReadShown();
  Json j;
  j["month"] = TextOf(calendar.MonthName);
  j["year"] = calendar.CurrentDay.year;
  if (shown.today) {
    j["today"] = *shown.today;
  } else {
    j["today"] = nullptr;
  }
  j["played"] = shown.played;
  j["past"] = shown.past;
  j["todayButton"] = calendar.TodayButtonObject && calendar.TodayButtonObject->activeSelf();
  return j;
}

}  // namespace

void AddDailyMembers(Json& report, const engine::Scene& scene) {
  if (const game::DailyChallenge* daily = game::DailyChallenge::I.Get()) {
    try {
      // Daily builds its whole object before the assignment, so an exception midway leaves no
      // half-filled member behind.
      report["daily"] = Daily(*daily);
    } catch (const std::exception&) {
      report["daily"] = nullptr;  // the panel is there but cannot say what it shows
    }
  }
  if (const auto* calendar = scene.FindObjectOfType<game::CalendarSystem>()) report["calendar"] = Calendar(*calendar);
}

}  // namespace app
