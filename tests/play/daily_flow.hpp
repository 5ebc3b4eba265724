// The daily challenge in end-to-end tests: a menu with the daily card, the panel and the calendar.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/daily/calendar_system.hpp"
#include "game/daily/daily_challenge.hpp"
#include "tests/play/play_harness.hpp"

namespace play {

using Prefs = std::vector<std::pair<std::string, std::string>>;

/// The menu of a level past the menu level on the first scene of a run, on `date`, with a daily
/// list of `dailyCount` names (the shipped ones, cut or repeated); each daily level is the
/// one-clue level (solved by (6, 5)).
PlayOptions DailyMenu(const std::string& date, int dailyCount = 30, Prefs prefs = {}, std::string dataDir = "");

game::DailyChallenge& Daily();
game::CalendarSystem& Calendar(PlayHarness& h);
/// Whether the object is active itself.
bool On(const engine::Ref<engine::GameObject>& o);
/// Moves the set local clock of the run to `date`; it runs on from there.
void SetClock(PlayHarness& h, const std::string& date);

}  // namespace play
