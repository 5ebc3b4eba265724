// The persistent, writable per-user data folder and plain file operations on the files directly inside it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A data file name that is empty or could reach outside the folder (a separator, "." or "..", a colon, a NUL).
class InvalidDataFileName : public std::runtime_error {
 public:
  explicit InvalidDataFileName(std::string_view name);
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

/// File names are single names inside the folder ("dailyInfo.json"); every I/O failure throws
/// std::runtime_error naming the path. A missing file is not a failure.
///
/// Only regular files are read, written or appended to. A FIFO, a device or a link to one, or a socket at
/// a name, and a file larger than the cap when it is read, is logged as an error and kept aside as a
/// broken file is, then the operation goes on as if there were no file: nothing waits on a FIFO or reads a
/// device without end. A folder at a name may hold anything: it stays, and the operation throws.
class DataFolder {
 public:
  /// No file the game keeps here comes near this; a larger one is not the game's.
  static constexpr std::size_t kMaxFileSize = std::size_t{16} << 20;

  /// Creates the folder (and its parents) if needed; throws std::runtime_error if it cannot.
  explicit DataFolder(std::filesystem::path folder);

  /// $GRIDLIGHT_DATA_DIR when set and not empty, else SDL's per-user preference path for gridlight.
  static DataFolder FromEnvironment();

  /// The folder, never with a trailing separator: callers may append "/name.json".
  const std::filesystem::path& Path() const { return folder_; }
  /// Path of a file in the folder; throws InvalidDataFileName.
  std::filesystem::path PathOf(std::string_view name) const;

  bool Exists(std::string_view name) const;
  /// The whole file as bytes, or nullopt when it does not exist (or was not a regular file of at most
  /// `maxSize` bytes, and is now kept aside).
  std::optional<std::string> Read(std::string_view name, std::size_t maxSize = kMaxFileSize) const;
  /// Replaces the file atomically: a reader sees the old or the new content, never a mix, even after a crash.
  void WriteAtomic(std::string_view name, std::string_view content) const;
  /// Appends to the file, creating it when missing (an outbox of lines).
  void Append(std::string_view name, std::string_view content) const;
  /// Removes the file; returns false when there was none.
  bool Delete(std::string_view name) const;
  /// Renames a broken file to "<name>.broken-<n>" (first free n >= 1) and returns that new name.
  /// While changes are kept in memory it throws instead: the folder is another session's.
  std::string KeepAside(std::string_view name) const;

  /// From now on (for this object and its copies) replaced and deleted files are kept in memory
  /// and read back from there, and nothing in the folder is replaced, deleted or kept aside:
  /// another session owns the folder (see DataFolderLock). Appends still go to the file, which
  /// loses no other session's lines.
  void KeepChangesInMemory();
  bool keepsChangesInMemory() const { return memory_ != nullptr; }

 private:
  /// Files replaced (a value) or deleted (none) in memory, by name.
  struct MemoryFiles;

  /// Keeps aside what is at `name` when it is there and is not a regular file; true when it did.
  bool KeepAsideIfSpecial(std::string_view name) const;
  /// Opens `name` with `flags` (never waiting on a FIFO) and checks it is a regular file; -1 when the
  /// file does not exist; a special file is kept aside and reported, and then reads as missing.
  int OpenRegular(std::string_view name, int flags) const;

  std::filesystem::path folder_;
  std::shared_ptr<MemoryFiles> memory_;
};

}  // namespace engine
