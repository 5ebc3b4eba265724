// The pieces of the daily interface, built by BuildDailyInterface.
#pragma once

#include <array>
#include <string>

#include "engine/core/scene.hpp"

namespace game {

class CalendarSystem;
class DailyChallenge;

/// The month names both the panel and the calendar show.
extern const std::array<std::string, 12> kDailyMonthNames;

/// The card on the menu that opens the pop-up, with its open and taken marks and the calendar
/// button, which shows `calendarPopUp`.
void BuildDailyCard(engine::Scene& s, engine::Transform& menu, DailyChallenge& daily,
                    engine::GameObject& calendarPopUp);
/// The dimmed backdrop, the two targets and the panel with the date, countdown and play button.
void BuildDailyPopUp(engine::Scene& s, engine::Transform& menu, DailyChallenge& daily);
/// The calendar pop-up, hidden; returns its root.
engine::GameObject& BuildCalendarPopUp(engine::Scene& s, engine::Transform& menu, CalendarSystem& calendar);

}  // namespace game
