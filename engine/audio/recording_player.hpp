// The recording player: keeps every sound asked for, in order, optionally passing it on to another player.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_player.hpp"

namespace engine::audio {

struct PlayedSound {
  std::string clip;
  float volumeScale = 1.0f;
  float pitch = 1.0f;
  friend bool operator==(const PlayedSound&, const PlayedSound&) = default;
};

/// Records the values the player accepted (a dropped sound is not recorded), as asked, before the
/// master volume.
class RecordingPlayer final : public AudioPlayer {
 public:
  /// `inner`, when given, also plays every sound and takes every master volume; it must outlive this.
  explicit RecordingPlayer(AudioPlayer* inner = nullptr) : inner_(inner) {}

  const std::vector<PlayedSound>& played() const { return played_; }
  void Clear() { played_.clear(); }

 private:
  void Play(const AudioClip& clip, float volumeScale, float pitch) override;
  void ApplyMasterVolume(float volume) override;

  AudioPlayer* inner_;
  std::vector<PlayedSound> played_;
};

}  // namespace engine::audio
