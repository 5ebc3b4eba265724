// Compiled with the include roots the common library sees: its own header is found, the analytics one
// must not be.
#include "game/common/helper.hpp"
#include "game/analytics/analytics.hpp"
