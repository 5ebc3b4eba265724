// Compiled with the include roots the ui library sees: its own header is found, the levels one
// must not be.
#include "game/levels/dont_destroy.hpp"
#include "game/ui/shake.hpp"
