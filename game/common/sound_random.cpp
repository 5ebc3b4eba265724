/*
 * Holds one generator for the whole process, built on first call.
 */
#include "game/common/sound_random.hpp"

namespace game {

engine::Random& SoundRandom() {
  static engine::Random r;
  return r;
}

}  // namespace game
