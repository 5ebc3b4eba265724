// The persistent, writable per-user data folder and plain file operations on the files directly inside it.
#pragma once

#include <filesystem>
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
class DataFolder {
 public:
  /// Creates the folder (and its parents) if needed; throws std::runtime_error if it cannot.
  explicit DataFolder(std::filesystem::path folder);

  /// $GRIDLIGHT_DATA_DIR when set and not empty, else SDL's per-user preference path for gridlight.
  static DataFolder FromEnvironment();

  /// The folder, never with a trailing separator: callers may append "/name.json".
  const std::filesystem::path& Path() const { return folder_; }
  /// Path of a file in the folder; throws InvalidDataFileName.
  std::filesystem::path PathOf(std::string_view name) const;

  bool Exists(std::string_view name) const;
  /// The whole file as bytes, or nullopt when it does not exist.
  std::optional<std::string> Read(std::string_view name) const;
  /// Replaces the file atomically: a reader sees the old or the new content, never a mix, even after a crash.
  void WriteAtomic(std::string_view name, std::string_view content) const;
  /// Removes the file; returns false when there was none.
  bool Delete(std::string_view name) const;
  /// Renames a broken file to "<name>.broken-<n>" (first free n >= 1) and returns that new name.
  std::string KeepAside(std::string_view name) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace engine
