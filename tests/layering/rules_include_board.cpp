// Compiled with the include roots the rules library sees: a rules header is found, the board one
// must not be.
#include "game/board/block.hpp"
#include "game/levels/rules/level_choice.hpp"
