// ProgramBinaryCache: linked shader programs kept from run to run, so a later run skips the GL compiler.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class DataFolder;
}

namespace engine::render {

/// A program as the driver gave it back after linking: its format and bytes.
struct ProgramBinary {
  std::uint32_t format = 0;
  std::string bytes;
  bool operator==(const ProgramBinary&) const = default;
};

/// Binaries by the key of their sources (ProgramSourceKey).
using ProgramBinaries = std::map<std::uint64_t, ProgramBinary>;

/// The key of a program's two stages, stable from run to run and build to build.
std::uint64_t ProgramSourceKey(std::string_view vertexSource, std::string_view fragmentSource);

/// The file's contents: a header naming the driver, then the binaries.
std::string SerializeProgramBinaries(std::string_view driver, const ProgramBinaries& binaries);
/// The binaries of a file written for `driver`. Another driver's file, one of another version, or
/// one that is cut short or malformed, gives none; a binary that does not match its record's digest
/// (another program's, or changed) is left out: the cache only ever costs a compile.
ProgramBinaries ParseProgramBinaries(std::string_view file, std::string_view driver);

/// One file of the data folder. The driver (vendor, renderer and version strings) is part of the
/// file: after a driver update every program compiles once more and the file is written anew. The
/// driver itself checks each binary it is given and refuses one it cannot use.
class ProgramBinaryCache {
 public:
  static constexpr std::string_view kFileName = "shader-programs.bin";

  /// Reads the folder's file; a missing, unreadable or broken one is an empty cache.
  ProgramBinaryCache(const DataFolder& folder, std::string driver);

  const ProgramBinary* Find(std::uint64_t key) const;
  /// Keeps the binary and rewrites the file (atomically); a failed write is logged once, never thrown.
  void Store(std::uint64_t key, ProgramBinary binary);

 private:
  const DataFolder& folder_;
  std::string driver_;
  ProgramBinaries binaries_;
  bool writeFailed_ = false;
};

}  // namespace engine::render
