// Compiled with the include roots the board library sees: its own header is found, the leaderboard one
// must not be.
#include "game/board/block.hpp"
#include "game/leaderboard/leaderboard.hpp"
