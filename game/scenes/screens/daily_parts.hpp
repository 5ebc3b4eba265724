// The pieces of the daily interface: the controllers, the card on the home page, the two pop-ups.
#pragma once

#include <array>
#include <string>

#include "game/scenes/kit/interface_kit.hpp"
#include "game/scenes/screens/screen_builders.hpp"

namespace game {

/// The month names both the panel and the calendar show.
extern const std::array<std::string, 12> kDailyMonthNames;

/// The DailyChallenge and CalendarSystem controllers, handed to the builders through `b`.
void BuildDailyControllers(InterfaceBuild& b);
/// The card that opens the daily pop-up, with its open and taken marks and the button that opens
/// the calendar pop-up. Named for scripts: "DailyButton", "UnlockNextButton", "CalendarButton".
void BuildDailyCard(InterfaceBuild& b, engine::Transform& page, const Placement& where);

}  // namespace game
