// The silent player: accepts every sound and plays none (no device, muted runs, most tests).
#pragma once

#include "engine/audio/audio_player.hpp"

namespace engine::audio {

class SilentPlayer final : public AudioPlayer {
 private:
  void Play(const AudioClip&, float, float) override {}
  void ApplyMasterVolume(float) override {}
};

}  // namespace engine::audio
