// Ogg Vorbis through Debian's stb_vorbis (its implementation is compiled here, once).
#include "engine/audio/vorbis_decoder.hpp"

#include <stb/stb_vorbis.h>  // last: it defines short macros of its own

#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"

namespace engine::audio {

bool LooksLikeOgg(std::span<const std::uint8_t> bytes) {
  // The size is tested first, so inputs under four bytes are not read past their end.
  return bytes.size() >= 4 && bytes[0] == 'O' && bytes[1] == 'g' && bytes[2] == 'g' && bytes[3] == 'S';
}

WavPcm DecodeVorbis(std::span<const std::uint8_t> bytes, std::string_view file) {
  if (!LooksLikeOgg(bytes)) throw AudioClipError(file, "not an Ogg stream");
  // The library takes the length as an int, so a larger size must be refused before the cast.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) throw AudioClipError(file, "too large");
  int channels = 0, rate = 0;
  short* raw = nullptr;
  const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &raw);
  // Takes over the buffer the library allocated with malloc before the checks below, so each throw
  // still frees it.
  const std::unique_ptr<short, decltype(&std::free)> owned(raw, &std::free);
  if (frames < 0 || !raw) throw AudioClipError(file, "not a readable Ogg Vorbis stream");
  if (channels < 1 || channels > 2)
    throw AudioClipError(file, "has " + std::to_string(channels) + " channels, not 1 or 2");
  if (rate <= 0) throw AudioClipError(file, "has no sample rate");
  if (frames == 0) throw AudioClipError(file, "has no samples");
  WavPcm pcm;
  pcm.sampleRate = rate;
  pcm.channelCount = channels;
  // The frame count is per channel: 1000 stereo frames copy 2000 samples. Both factors are widened
  // first to keep the product out of int range limits.
  pcm.samples.assign(raw, raw + static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
  return pcm;
}

}  // namespace engine::audio
