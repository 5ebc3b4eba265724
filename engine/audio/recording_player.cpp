// The recording player.
#include "engine/audio/recording_player.hpp"

#include "engine/audio/audio_clip.hpp"

namespace engine::audio {

void RecordingPlayer::Play(const AudioClip& clip, float volumeScale, float pitch) {
  // Recorded before it is passed on, so the entry stays even if the inner player then fails to
  // play it.
  played_.push_back(PlayedSound{clip.name(), volumeScale, pitch});
  // Uses the public call, so the inner player applies its own checks and catches its own errors.
  if (inner_ != nullptr) inner_->PlayOneShot(clip, volumeScale, pitch);
}

void RecordingPlayer::ApplyMasterVolume(float volume) {
  if (inner_ != nullptr) inner_->SetMasterVolume(volume);
}

}  // namespace engine::audio
