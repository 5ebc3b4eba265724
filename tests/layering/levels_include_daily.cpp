// Compiled with the include roots the levels library sees: its own header is found, the daily one
// must not be.
#include "game/daily/daily_challenge.hpp"
#include "game/levels/m_level.hpp"
