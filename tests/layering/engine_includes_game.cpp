// Compiled with the engine's include root only, as an engine source is: the engine header is
// found, the game header must not be.
#include "engine/core/math.hpp"
#include "game/board/rules/board_rules.hpp"
