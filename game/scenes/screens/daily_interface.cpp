// The daily offer and the calendar: their controllers, on objects of their own.
#include "game/daily/calendar_system.hpp"
#include "game/daily/daily_challenge.hpp"
#include "game/scenes/screens/daily_parts.hpp"
#include "game/scenes/screens/screen_builders.hpp"
#include "game/ui/screen_owner.hpp"

namespace game {

const std::array<std::string, 12> kDailyMonthNames = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

void BuildDailyControllers(InterfaceBuild& b) {
  // Always active, so that they set up on the first frame whether or not the menu shows; made
  // after the level controller, whose first frame they read.
  auto& daily = b.scene.CreateObject("DailyChallenge").AddComponent<DailyChallenge>();
  daily.MonthNames = kDailyMonthNames;
  daily.Screens = b.screens.ref<ScreenOwner>();
  auto& calendar = b.scene.CreateObject("CalendarSystem").AddComponent<CalendarSystem>();
  calendar.MonthNames = kDailyMonthNames;
  b.daily = &daily;
  b.calendar = &calendar;
}

}  // namespace game
