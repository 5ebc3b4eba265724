// ProgramBinaryCache: the file is "gridlight program binaries 2\n", the driver line, the number of
// programs (4 bytes), then per program its key, format, size and digest (8 + 4 + 4 + 8 bytes) and
// the bytes; numbers little-endian. The count makes a file cut short between programs a broken one
// too; the digest ties each binary to its key, so a binary under another program's key (or changed
// in place) is not loaded. A file of another version counts as empty.
#include "engine/render/program_binary_cache.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "engine/store/data_folder.hpp"

namespace engine::render {

namespace {

constexpr std::string_view kMagic = "gridlight program binaries 2\n";

void PutLe(std::string& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

/// Reads `bytes` little-endian bytes at `pos`, advancing it; false when the file ends first.
bool GetLe(std::string_view in, std::size_t& pos, int bytes, std::uint64_t& v) {
  if (in.size() - pos < static_cast<std::size_t>(bytes)) return false;
  v = 0;
  for (int i = 0; i < bytes; ++i) v |= std::uint64_t{static_cast<unsigned char>(in[pos + i])} << (8 * i);
  pos += static_cast<std::size_t>(bytes);
  return true;
}

/// FNV-1a, 64 bits.
class Fnv {
 public:
  void Mix(std::string_view s) {
    for (const char c : s) {
      h_ ^= static_cast<unsigned char>(c);
      h_ *= 1099511628211ull;
    }
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 14695981039346656037ull;
};

std::uint64_t Digest(std::uint64_t key, const ProgramBinary& binary) {
  std::string head;
  PutLe(head, key, 8);
  PutLe(head, binary.format, 4);
  Fnv h;
  h.Mix(head);
  h.Mix(binary.bytes);
  return h.value();
}

}  // namespace

std::uint64_t ProgramSourceKey(std::string_view vertexSource, std::string_view fragmentSource) {
  // Both stages, the vertex stage's length first so that no two splits of one text collide.
  Fnv h;
  h.Mix(std::to_string(vertexSource.size()) + "\n");
  h.Mix(vertexSource);
  h.Mix(fragmentSource);
  return h.value();
}

std::string SerializeProgramBinaries(std::string_view driver, const ProgramBinaries& binaries) {
  std::string out(kMagic);
  out += driver;
  out += '\n';
  PutLe(out, binaries.size(), 4);
  for (const auto& [key, binary] : binaries) {
    PutLe(out, key, 8);
    PutLe(out, binary.format, 4);
    PutLe(out, binary.bytes.size(), 4);
    PutLe(out, Digest(key, binary), 8);
    out += binary.bytes;
  }
  return out;
}

ProgramBinaries ParseProgramBinaries(std::string_view file, std::string_view driver) {
  const std::string header = std::string(kMagic) + std::string(driver) + "\n";
  if (file.substr(0, header.size()) != header) return {};
  ProgramBinaries binaries;
  std::size_t pos = header.size();
  std::uint64_t count = 0;
  if (!GetLe(file, pos, 4, count)) return {};
  for (; count > 0; --count) {
    std::uint64_t key = 0, format = 0, size = 0, digest = 0;
    if (!GetLe(file, pos, 8, key) || !GetLe(file, pos, 4, format) || !GetLe(file, pos, 4, size) ||
        !GetLe(file, pos, 8, digest) || file.size() - pos < size)
      return {};
    ProgramBinary binary{static_cast<std::uint32_t>(format), std::string(file.substr(pos, size))};
    pos += size;
    // Not this key's binary: as if it were not kept, so the program compiles and is kept anew.
    if (Digest(key, binary) == digest) binaries[key] = std::move(binary);
  }
  if (pos != file.size()) return {};
  return binaries;
}

ProgramBinaryCache::ProgramBinaryCache(const DataFolder& folder, std::string driver)
    : folder_(folder), driver_(std::move(driver)) {
  try {
    if (const auto file = folder_.Read(kFileName)) binaries_ = ParseProgramBinaries(*file, driver_);
  } catch (const std::exception& e) {
    LogWarning(std::string("shader programs compile anew: ") + e.what());
  }
}

const ProgramBinary* ProgramBinaryCache::Find(std::uint64_t key) const {
  const auto it = binaries_.find(key);
  return it == binaries_.end() ? nullptr : &it->second;
}

void ProgramBinaryCache::Store(std::uint64_t key, ProgramBinary binary) {
  binaries_[key] = std::move(binary);
  try {
    folder_.WriteAtomic(kFileName, SerializeProgramBinaries(driver_, binaries_));
  } catch (const std::exception& e) {
    if (!writeFailed_) LogWarning(std::string("shader programs not kept for the next run: ") + e.what());
    writeFailed_ = true;  // said once: a folder that cannot be written fails for every program
  }
}

}  // namespace engine::render
