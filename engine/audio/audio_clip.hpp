// An audio clip: 16-bit PCM samples in memory, loaded from a WAV or Ogg Vorbis file or made in code.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

/// A sound file that cannot be used; what() reads "<file>: <reason>".
class AudioClipError : public std::runtime_error {
 public:
  AudioClipError(std::string_view file, std::string_view reason);
  const std::string& file() const { return file_; }

 private:
  std::string file_;
};

/// Immutable; copies share one set of samples, so a clip is cheap to pass around and hold.
class AudioClip {
 public:
  /// Samples are interleaved frames of `channelCount` (1 or 2) at `sampleRate` Hz; throws
  /// std::invalid_argument for other channel counts, a rate of 0 or less, or a partial last frame.
  AudioClip(std::string name, int sampleRate, int channelCount, std::vector<std::int16_t> samples);

  /// Decodes a WAV file held in memory: 8- or 16-bit integer PCM, mono or stereo. `file` names it in
  /// errors, and its stem ("sounds/Open_1.wav" gives "Open_1") becomes the clip's name. Anything else
  /// throws AudioClipError.
  static AudioClip FromWavBytes(std::span<const std::uint8_t> bytes, std::string_view file);
  /// Decodes a sound file held in memory, Ogg Vorbis (mono or stereo) or WAV as above, told apart
  /// by its first bytes; named as FromWavBytes names it; anything else throws AudioClipError.
  static AudioClip FromSoundBytes(std::span<const std::uint8_t> bytes, std::string_view file);
  /// Reads and decodes a WAV file; an unreadable file throws AudioClipError too.
  static AudioClip LoadWavFile(const std::filesystem::path& path);

  const std::string& name() const { return data_->name; }
  int sampleRate() const { return data_->sampleRate; }
  int channelCount() const { return data_->channelCount; }
  std::size_t frameCount() const { return data_->samples.size() / static_cast<std::size_t>(data_->channelCount); }
  double durationSeconds() const { return static_cast<double>(frameCount()) / data_->sampleRate; }
  /// Interleaved, channelCount() per frame.
  std::span<const std::int16_t> samples() const { return data_->samples; }
  /// The same for every copy of this clip and different for every other clip (players cache by it).
  std::uint64_t id() const { return data_->id; }

 private:
  struct Data {
    std::string name;
    int sampleRate = 0;
    int channelCount = 0;
    std::vector<std::int16_t> samples;
    std::uint64_t id = 0;
  };
  std::shared_ptr<const Data> data_;
};

}  // namespace engine::audio
