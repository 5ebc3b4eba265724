/*
 * Turns the timing and outcome of taps into the next note of a rising and falling scale.
 */
#include "game/common/sound_seq.hpp"

#include <string>

#include "engine/core/services.hpp"
#include "engine/time/time.hpp"
#include "game/common/my_sound_system.hpp"

namespace game {

Published<SoundSeq> SoundSeq::I;

void SoundSeq::Awake() { I.Publish(*this); }

void SoundSeq::FixedUpdate() { timeCounter += services().time.fixedDeltaTime(); }

void SoundSeq::Tap(bool situ) {
  if (!situ) {
    TapCounter = kBottomNote;
    MySoundSystem::PlaySoundForSeq("Zort");
    up = true;
    down = false;
  } else if (timeCounter < kRunWindowSeconds) {
    if (up) {
      ++TapCounter;
      if (TapCounter > kTopNote) {
        up = false;
        down = true;
      }
    }
    // Runs in the same tap that overshoots: from 12 the count goes to 13, turns to down and comes
    // back to 12. So 12 sounds twice before 11, while 1 sounds once before 2.
    if (down) {
      --TapCounter;
      if (TapCounter <= kBottomNote) {
        up = true;
        down = false;
      }
    }
    MySoundSystem::PlaySoundForSeq(std::to_string(TapCounter));
  } else {
    TapCounter = kBottomNote;
    MySoundSystem::PlaySoundForSeq("1");
    up = true;
    down = false;
  }
  timeCounter = 0;
}

}  // namespace game
