// Compiled with the include roots the common library sees: its own header is found, the analytics one
// must not be.
#include "game/analytics/analytics.hpp"
#include "game/common/helper.hpp"
