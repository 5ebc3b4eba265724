// Audio clips: validation of made-in-code clips, WAV loading, and the identity players cache by.
#include "engine/audio/audio_clip.hpp"

#include <atomic>
#include <fstream>
#include <iterator>

#include "engine/audio/vorbis_decoder.hpp"
#include "engine/audio/wav_decoder.hpp"

namespace engine::audio {
namespace {

// Counting starts at 1, so the default id of 0 in Data is not handed out. Relaxed order is enough,
// since callers need only distinct numbers and no other memory is published through the counter.
std::uint64_t NextClipId() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

AudioClipError::AudioClipError(std::string_view file, std::string_view reason)
    : std::runtime_error(std::string(file) + ": " + std::string(reason)), file_(file) {}

AudioClip::AudioClip(std::string name, int sampleRate, int channelCount, std::vector<std::int16_t> samples) {
  // Must come before the partial-frame check, which divides by the channel count, as frameCount()
  // does later.
  if (channelCount != 1 && channelCount != 2) throw std::invalid_argument("audio clip: 1 or 2 channels");
  if (sampleRate <= 0) throw std::invalid_argument("audio clip: sample rate must be positive");
  // Five samples in stereo leave 5 % 2 = 1, half a frame, and are refused.
  if (samples.size() % static_cast<std::size_t>(channelCount) != 0)
    throw std::invalid_argument("audio clip: partial last frame");
  // The id is drawn once per construction. Copying a clip copies only the pointer and keeps the
  // id, while decoding the same file twice gives two ids.
  data_ =
      std::make_shared<const Data>(Data{std::move(name), sampleRate, channelCount, std::move(samples), NextClipId()});
}

AudioClip AudioClip::FromWavBytes(std::span<const std::uint8_t> bytes, std::string_view file) {
  WavPcm pcm = DecodeWav(bytes, file);
  return AudioClip(std::filesystem::path(file).stem().string(), pcm.sampleRate, pcm.channelCount,
                   std::move(pcm.samples));
}

AudioClip AudioClip::FromSoundBytes(std::span<const std::uint8_t> bytes, std::string_view file) {
  // Bytes without the Ogg mark go to the WAV decoder, so a file of an unknown format is reported
  // as a WAV fault.
  if (!LooksLikeOgg(bytes)) return FromWavBytes(bytes, file);
  WavPcm pcm = DecodeVorbis(bytes, file);
  return AudioClip(std::filesystem::path(file).stem().string(), pcm.sampleRate, pcm.channelCount,
                   std::move(pcm.samples));
}

AudioClip AudioClip::LoadWavFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AudioClipError(path.string(), "cannot open the file");
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw AudioClipError(path.string(), "cannot read the file");
  return FromWavBytes(bytes, path.string());
}

}  // namespace engine::audio
