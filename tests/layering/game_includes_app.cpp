// Compiled with the game's and the engine's include roots, as a game source is: the app header
// must not be found.
#include "app/command_line.hpp"
#include "game/board/rules/board_rules.hpp"
