// The daily challenge on the menu: the components, then the card and the two pop-ups.
#include "game/scenes/daily_interface.hpp"

#include "game/daily/calendar_system.hpp"
#include "game/daily/daily_challenge.hpp"
#include "game/scenes/daily_parts.hpp"

namespace game {

const std::array<std::string, 12> kDailyMonthNames = {"January", "February", "March",     "April",
                                                      "May",     "June",     "July",      "August",
                                                      "September", "October", "November", "December"};

void BuildDailyInterface(engine::Scene& s, engine::Transform& menu) {
  auto& daily = s.CreateObject("DailyChallenge").AddComponent<DailyChallenge>();
  daily.MonthNames = kDailyMonthNames;
  auto& calendar = s.CreateObject("CalendarSystem").AddComponent<CalendarSystem>();
  calendar.MonthNames = kDailyMonthNames;
  // Drawn in this order: the card, then the daily pop-up over it, the calendar over both.
  engine::GameObject& calendarPopUp = BuildCalendarPopUp(s, menu, calendar);
  BuildDailyCard(s, menu, daily, calendarPopUp);
  BuildDailyPopUp(s, menu, daily);
  calendarPopUp.transform().SetAsLastSibling();
}

}  // namespace game
