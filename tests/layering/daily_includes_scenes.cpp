// Compiled with the include roots the daily library sees: its own header is found, the scenes one
// must not be.
#include "game/daily/daily_challenge.hpp"
#include "game/scenes/game_scenes.hpp"
