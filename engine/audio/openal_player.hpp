// The device player: one shared OpenAL context with a small pool of sources, one per overlapping one-shot.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_player.hpp"

namespace engine::audio {

/// Each one-shot takes an idle source of the pool, so overlapping sounds keep their own pitch and volume;
/// when every source is busy the one started longest ago is cut off. Sources play without position
/// (no distance fade, no panning). A clip's samples are uploaded to an OpenAL buffer at its first play
/// and kept until the player closes, one buffer per clip identity (see AudioClip::id).
class OpenAlPlayer final : public AudioPlayer {
 public:
  static constexpr int kMaxVoices = 16;

  /// Opens `deviceName` (empty: the default device). Throws std::runtime_error when the device or a
  /// context cannot be opened or not a single source can be made.
  static std::unique_ptr<OpenAlPlayer> Open(std::string_view deviceName = {});
  ~OpenAlPlayer() override;

  const std::string& deviceName() const;
  /// Sources in the pool (at most kMaxVoices; fewer if the device offers fewer).
  int voiceCount() const;
  /// Sources sounding right now.
  int PlayingCount() const;
  /// Clips uploaded so far.
  std::size_t cachedClipCount() const;

 private:
  struct State;
  explicit OpenAlPlayer(std::unique_ptr<State> state);

  void Play(const AudioClip& clip, float volumeScale, float pitch) override;
  void ApplyMasterVolume(float volume) override;

  std::unique_ptr<State> state_;
};

}  // namespace engine::audio
