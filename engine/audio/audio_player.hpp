// The one-shot audio player interface and the factory that picks the device player or the silent one.
#pragma once

#include <memory>
#include <string_view>

namespace engine::audio {

class AudioClip;

/// Plays clips once, each with its own volume and pitch, overlapping freely. Main thread only.
/// No call ever throws: a fault on the way to a sound is logged and that sound is dropped.
class AudioPlayer {
 public:
  virtual ~AudioPlayer() = default;
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  /// Earlier one-shots keep playing. `volumeScale` multiplies the master volume (below 0 counts as 0);
  /// `pitch` is a speed factor (2 = an octave up and half as long) and must be above 0. A pitch or
  /// volume that is not a finite number, or a pitch of 0 or less, drops the sound with a warning.
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f, float pitch = 1.0f);

  /// Clamped to 0 … 1; not a number leaves the volume unchanged.
  void SetMasterVolume(float volume);
  float masterVolume() const { return masterVolume_; }

 protected:
  AudioPlayer() = default;

 private:
  /// Receives only checked values: pitch > 0, volumeScale ≥ 0, both finite. May throw.
  virtual void Play(const AudioClip& clip, float volumeScale, float pitch) = 0;
  virtual void ApplyMasterVolume(float volume) = 0;

  float masterVolume_ = 1.0f;
};

/// The OpenAL player on `deviceName` (empty: the system's default device) when `allowDevice` is set
/// and the device opens; otherwise, with a warning in the device case, the silent player.
std::unique_ptr<AudioPlayer> CreateAudioPlayer(bool allowDevice, std::string_view deviceName = {});

}  // namespace engine::audio
