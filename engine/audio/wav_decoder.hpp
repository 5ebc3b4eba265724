// Decoding of RIFF/WAVE files holding integer PCM (8- or 16-bit, mono or stereo).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine::audio {

struct WavPcm {
  int sampleRate = 0;
  int channelCount = 0;
  /// Interleaved; 8-bit files are widened to 16 bits.
  std::vector<std::int16_t> samples;
};

/// Every structural fault (truncation, missing chunks, a format other than 8/16-bit PCM in one or two
/// channels, no samples) throws AudioClipError naming `file`. A partial last frame is dropped.
WavPcm DecodeWav(std::span<const std::uint8_t> bytes, std::string_view file);

}  // namespace engine::audio
