// The daily challenge on the menu: its card, the daily pop-up and the calendar pop-up.
#pragma once

#include "engine/core/scene.hpp"

namespace game {

/// Builds the daily card, the daily pop-up and the calendar pop-up on the menu, and the
/// DailyChallenge and CalendarSystem components on objects of their own, always active, so that
/// they set up on the first frame whether or not the menu shows. Build after the level
/// controller, whose first frame they read. Objects named for scripts: "DailyButton", "Cross",
/// "DCPlayButton", "UnlockNextButton", "CalendarButton", "CalendarLeftButton",
/// "CalendarRightButton", "TodayButtonObject", "CalendarCross".
void BuildDailyInterface(engine::Scene& s, engine::Transform& menu);

}  // namespace game
