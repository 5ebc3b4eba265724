// Decoding of Ogg Vorbis files (mono or stereo) into 16-bit PCM.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/audio/wav_decoder.hpp"

namespace engine::audio {

/// True when the bytes begin as an Ogg stream does.
bool LooksLikeOgg(std::span<const std::uint8_t> bytes);

/// A stream that is not Ogg Vorbis, is cut short, has more than two channels or no samples
/// throws AudioClipError naming `file`.
WavPcm DecodeVorbis(std::span<const std::uint8_t> bytes, std::string_view file);

}  // namespace engine::audio
