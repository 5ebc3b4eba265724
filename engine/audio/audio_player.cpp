// The player's checks shared by every backend, its error boundary, and the factory.
#include "engine/audio/audio_player.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/openal_player.hpp"
#include "engine/audio/silent_player.hpp"
#include "engine/core/log.hpp"

namespace engine::audio {

void AudioPlayer::PlayOneShot(const AudioClip& clip, float volumeScale, float pitch) {
  // The finite test must cover pitch as well, because NaN <= 0 is false and would slip past the
  // last condition.
  if (!std::isfinite(volumeScale) || !std::isfinite(pitch) || pitch <= 0.0f) {
    LogWarning("audio: \"" + clip.name() + "\" not played: volume " + std::to_string(volumeScale) + ", pitch " +
               std::to_string(pitch));
    return;
  }
  try {
    // A negative volume is raised to 0 and still reaches the backend, so it is treated as a played
    // sound rather than a dropped one.
    Play(clip, std::max(volumeScale, 0.0f), pitch);
  } catch (const std::exception& e) {
    LogError("audio: \"" + clip.name() + "\" not played: " + e.what());
  }
}

void AudioPlayer::SetMasterVolume(float volume) {
  // std::clamp would hand NaN straight through. Infinities need no such test, as they clamp to 0
  // or 1.
  if (std::isnan(volume)) return;
  // Stored before the backend is told, so masterVolume() reports the new value even if applying it
  // fails.
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
  try {
    ApplyMasterVolume(masterVolume_);
  } catch (const std::exception& e) {
    LogError(std::string("audio: master volume not set: ") + e.what());
  }
}

std::unique_ptr<AudioPlayer> CreateAudioPlayer(bool allowDevice, std::string_view deviceName) {
  if (allowDevice) {
    try {
      // Open reports failure by throwing, never by returning null, so the catch is the only way
      // from here to the silent player.
      return OpenAlPlayer::Open(deviceName);
    } catch (const std::exception& e) {
      LogWarning(std::string("audio: no sound device, playing silently: ") + e.what());
    }
  }
  return std::make_unique<SilentPlayer>();
}

}  // namespace engine::audio
