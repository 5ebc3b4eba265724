// WAV decoding: walks the RIFF chunks with bounds-checked reads, then widens the samples to 16 bits.
#include "engine/audio/wav_decoder.hpp"

#include <array>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.hpp"

namespace engine::audio {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMinSampleRate = 1000;
constexpr int kMaxSampleRate = 384000;
// Bytes 2 … 15 of every KSDATAFORMAT_SUBTYPE GUID; the first two hold the format tag.
constexpr std::array<std::uint8_t, 14> kSubFormatTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                         0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// The format chunk's fields that decoding needs; the byte rate at offset 8 is skipped.
struct Format {
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bits = 0;
};

// Little-endian reads that throw instead of running past the end.
class Reader {
 public:
  Reader(std::span<const std::uint8_t> bytes, std::string_view file) : bytes_(bytes), file_(file) {}

  // Gives 0 for a position past the end, where a plain subtraction would wrap to a huge unsigned
  // number.
  std::size_t Remaining(std::size_t at) const { return at <= bytes_.size() ? bytes_.size() - at : 0; }
  // The low byte comes first: 0x44 0xAC reads as 0xAC44, which is 44100.
  std::uint16_t U16(std::size_t at) const { return static_cast<std::uint16_t>(Byte(at) | (Byte(at + 1) << 8)); }
  std::uint32_t U32(std::size_t at) const {
    return static_cast<std::uint32_t>(U16(at)) | (static_cast<std::uint32_t>(U16(at + 2)) << 16);
  }
  bool TagIs(std::size_t at, std::string_view tag) const {
    for (std::size_t i = 0; i < tag.size(); ++i)
      if (Byte(at + i) != static_cast<std::uint8_t>(tag[i])) return false;
    return true;
  }
  std::string Tag(std::size_t at) const {
    std::string tag;
    for (std::size_t i = 0; i < 4; ++i) tag += static_cast<char>(Byte(at + i));
    return tag;
  }
  // All reads end up here, so this one bounds check covers U16, U32, TagIs and Tag as well.
  std::uint8_t Byte(std::size_t at) const {
    if (at >= bytes_.size()) Fail("the file ends early");
    return bytes_[at];
  }
  [[noreturn]] void Fail(std::string_view reason) const { throw AudioClipError(file_, reason); }

 private:
  // Both members are views, so the bytes and the file name must outlive the reader.
  std::span<const std::uint8_t> bytes_;
  std::string_view file_;
};

// `at` is the start of the chunk body and `size` its declared length, which the caller has already
// checked against the file.
Format ReadFormat(const Reader& in, std::size_t at, std::size_t size) {
  if (size < 16) in.Fail("the format chunk is too short");
  Format f;
  f.tag = in.U16(at);
  f.channels = in.U16(at + 2);
  f.sampleRate = in.U32(at + 4);
  f.blockAlign = in.U16(at + 12);
  f.bits = in.U16(at + 14);
  // An extensible header keeps the real tag in the first two bytes of a 16-byte GUID at offset 24,
  // hence the minimum of 24 + 16 = 40 bytes. The other 14 must match the common tail, or the tag
  // means something else.
  if (f.tag == kFormatExtensible) {
    if (size < 40) in.Fail("the extensible format chunk is too short");
    f.tag = in.U16(at + 24);
    for (std::size_t i = 0; i < kSubFormatTail.size(); ++i)
      if (in.Byte(at + 26 + i) != kSubFormatTail.at(i)) in.Fail("unknown sample format GUID");
  }
  return f;
}

// The tag is tested first so that float or compressed files get a message about their encoding
// rather than about their bit depth.
void CheckFormat(const Reader& in, const Format& f) {
  if (f.tag == kFormatFloat) in.Fail("floating-point samples are not supported (8- or 16-bit PCM only)");
  if (f.tag != kFormatPcm)
    in.Fail("compressed format " + std::to_string(f.tag) + " is not supported (8- or 16-bit PCM only)");
  if (f.bits != 8 && f.bits != 16)
    in.Fail(std::to_string(f.bits) + "-bit samples are not supported (8- or 16-bit PCM only)");
  if (f.channels != 1 && f.channels != 2)
    in.Fail(std::to_string(f.channels) + " channels are not supported (mono or stereo only)");
  if (f.sampleRate < kMinSampleRate || f.sampleRate > kMaxSampleRate)
    in.Fail("sample rate " + std::to_string(f.sampleRate) + " Hz is out of range");
  // 16-bit stereo needs 2 * 16 / 8 = 4. As channels and bits are already checked, this also rules
  // out a 0, by which DecodeWav would divide.
  if (f.blockAlign != f.channels * f.bits / 8) in.Fail("block alignment does not match the format");
}

}  // namespace

WavPcm DecodeWav(std::span<const std::uint8_t> bytes, std::string_view file) {
  const Reader in(bytes, file);
  // The length test comes first, so a very short file gets this message instead of "the file ends
  // early".
  if (bytes.size() < 12 || !in.TagIs(0, "RIFF") || !in.TagIs(8, "WAVE"))
    in.Fail("not a WAV file (no RIFF/WAVE header)");

  std::optional<Format> format;
  std::size_t dataAt = 0;
  std::size_t dataSize = 0;
  bool haveData = false;
  // The RIFF size field is often wrong in the wild; the chunks are walked to the real end instead.
  for (std::size_t at = 12; in.Remaining(at) >= 8;) {
    const std::size_t size = in.U32(at + 4);
    const std::size_t body = at + 8;
    // Compared with what remains rather than adding body + size, which could overflow where size_t
    // is 32 bits.
    if (size > in.Remaining(body)) in.Fail("chunk \"" + in.Tag(at) + "\" runs past the end of the file");
    // The first format chunk and the first data chunk win. They may come in either order, because
    // samples are converted only after the walk; chunks with other tags are skipped.
    if (in.TagIs(at, "fmt ") && !format) format = ReadFormat(in, body, size);
    if (in.TagIs(at, "data") && !haveData) {
      haveData = true;
      dataAt = body;
      dataSize = size;
    }
    // A body at 44 with size 5 puts the next chunk at 50. If the last pad byte is absent, the
    // position lands past the end, Remaining gives 0 and the loop stops.
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  if (!format) in.Fail("no format chunk");
  if (!haveData) in.Fail("no data chunk");
  CheckFormat(in, *format);

  WavPcm pcm;
  pcm.sampleRate = static_cast<int>(format->sampleRate);
  pcm.channelCount = format->channels;
  // Integer division drops a partial frame: 10 data bytes in blocks of 4 give 2 frames.
  const std::size_t frames = dataSize / format->blockAlign;
  if (frames == 0) in.Fail("no samples");
  const std::size_t count = frames * format->channels;
  pcm.samples.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (format->bits == 8) {
      // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -32768, 128 becomes 0 and
      // 255 becomes 32512.
      pcm.samples.push_back(static_cast<std::int16_t>((in.Byte(dataAt + i) - 128) * 256));
    } else {
      // The cast reinterprets the 16 bits as signed: 0xFFFF becomes -1.
      pcm.samples.push_back(static_cast<std::int16_t>(in.U16(dataAt + 2 * i)));
    }
  }
  return pcm;
}

}  // namespace engine::audio
