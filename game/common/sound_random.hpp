// The sounds' own generator: which variant a sound takes and its pitch never move the game's
// draws, so muting, or a sound added, changes no level, rival or score of a seeded run.
#pragma once

#include "engine/core/random.hpp"

namespace game {

engine::Random& SoundRandom();

}  // namespace game
