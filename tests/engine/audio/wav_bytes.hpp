// Test helper: builds WAV files byte by byte, including malformed ones.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::audio_test {

// The defaults describe a mono 16-bit PCM file without samples. Tests name just the fields they
// change, and designated initializers must follow the order of declaration, so reordering fields
// can break them.
struct WavFields {
  std::uint16_t formatTag = 1;
  std::uint16_t channels = 1;
  std::uint32_t sampleRate = 44100;
  std::uint16_t bits = 16;
  int blockAlign = -1;            // -1: channels * bits / 8
  bool extensible = false;        // WAVE_FORMAT_EXTENSIBLE wrapping formatTag
  bool junkBeforeFormat = false;  // an odd-sized chunk (with its pad byte) ahead of "fmt "
  bool withFormat = true;
  bool withData = true;
  std::vector<std::uint8_t> data{};
};

// Low byte first, with bits above 16 dropped: 0x1234 becomes 34 12.
inline void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

inline void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
  for (char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}

inline std::vector<std::uint8_t> MakeWav(const WavFields& s) {
  std::vector<std::uint8_t> out;
  PutTag(out, "RIFF");
  PutU32(out, 0);  // patched below
  PutTag(out, "WAVE");
  if (s.junkBeforeFormat) {
    PutTag(out, "LIST");
    // The size counts the three text bytes but not the pad byte, so a reader must skip four bytes
    // to reach the next chunk.
    PutU32(out, 3);
    PutTag(out, "abc");
    out.push_back(0);
  }
  if (s.withFormat) {
    // 0 is also taken as an explicit value, which lets a test write a header that contradicts
    // itself. Stereo 16-bit otherwise gives 2 * 16 / 8 = 4.
    const auto align = static_cast<std::uint32_t>(s.blockAlign >= 0 ? s.blockAlign : s.channels * s.bits / 8);
    PutTag(out, "fmt ");
    PutU32(out, s.extensible ? 40 : 16);
    PutU16(out, s.extensible ? 0xFFFE : s.formatTag);
    PutU16(out, s.channels);
    PutU32(out, s.sampleRate);
    PutU32(out, s.sampleRate * align);
    PutU16(out, align);
    PutU16(out, s.bits);
    if (s.extensible) {
      PutU16(out, 22);
      PutU16(out, s.bits);
      PutU32(out, s.channels == 1 ? 0x4 : 0x3);
      // The wrapped tag fills the first 2 bytes of the 16-byte sub-format and the fixed 14 follow.
      // With the 8 bytes before it, that extends the chunk from 16 to 40.
      PutU16(out, s.formatTag);
      for (std::uint8_t b : {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71})
        out.push_back(b);
    }
  }
  if (s.withData) {
    PutTag(out, "data");
    PutU32(out, static_cast<std::uint32_t>(s.data.size()));
    out.insert(out.end(), s.data.begin(), s.data.end());
    if (s.data.size() % 2 == 1) out.push_back(0);
  }
  // Leaves out the RIFF tag and this field itself: a file with default fields has 44 bytes and
  // stores 36.
  const auto riffSize = static_cast<std::uint32_t>(out.size() - 8);
  for (int i = 0; i < 4; ++i) out.at(4 + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(riffSize >> (8 * i));
  return out;
}

/// Little-endian 16-bit samples as WAV data bytes.
inline std::vector<std::uint8_t> Pcm16(const std::vector<std::int16_t>& samples) {
  std::vector<std::uint8_t> out;
  // The cast keeps the bit pattern, so -1 is written as FF FF.
  for (std::int16_t v : samples) PutU16(out, static_cast<std::uint16_t>(v));
  return out;
}

}  // namespace engine::audio_test
