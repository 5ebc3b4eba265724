// WAV writing: a canonical 44-byte header, then little-endian samples.
#include "tools/soundsynth/wav_writer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace soundsynth {
namespace {

// Builds the whole WAV file in memory and writes it in one go. ByteSink can only append, so
// WriteWav works out the data size first and then adds the header fields in file order. The
// samples follow, each turned into a 16-bit integer.
class ByteSink {
 public:
  // Takes exactly four characters, without the terminating zero.
  void Tag(const char* tag) { bytes_.insert(bytes_.end(), tag, tag + 4); }
  void Le(std::uint32_t v, int size) {
    // Shifting gives the same byte order on every host: 44100 (0xAC44) becomes 44 AC.
    for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
  const std::vector<char>& bytes() const { return bytes_; }

 private:
  std::vector<char> bytes_;
};

}  // namespace

void WriteWav(const std::filesystem::path& path, const Signal& signal) {
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataSize = static_cast<std::uint32_t>(signal.size() * kBytesPerSample);
  ByteSink out;
  out.Tag("RIFF");
  // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
  out.Le(36 + dataSize, 4);
  out.Tag("WAVE");
  out.Tag("fmt ");
  out.Le(16, 4);
  out.Le(1, 2);  // integer PCM
  out.Le(1, 2);  // mono
  out.Le(kSampleRate, 4);
  out.Le(kSampleRate * kBytesPerSample, 4);
  out.Le(kBytesPerSample, 2);
  out.Le(16, 2);
  out.Tag("data");
  out.Le(dataSize, 4);
  for (double v : signal) {
    const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
    out.Le(static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(q))), 2);
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.bytes().data(), static_cast<std::streamsize>(out.bytes().size()));
  // A failed open is caught here too, as the stream stays failed.
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace soundsynth
