// The file-name lists per level kind (assets/config/level_lists.json), in the game's own record.
#pragma once

#include <string>

#include "game/levels/rules/level_choice.hpp"

namespace game::levelkit {

using game::LevelLists;

/// The lists as an indented JSON object, members in the record's order.
std::string FormatLevelLists(const LevelLists& lists);

}  // namespace game::levelkit
