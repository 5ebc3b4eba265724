// The read-only resource folder (the game's assets/): text and binary assets by relative name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A resource name that is empty or could leave the resource roots: a ".." segment, a leading "/",
/// a backslash, a colon (drive letters, streams) or a NUL.
class InvalidResourceName : public std::runtime_error {
 public:
  explicit InvalidResourceName(std::string_view name);
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

/// Names are relative, with forward slashes ("LevelJsons/Level12"). A missing asset is nullopt, never an
/// error; an asset that exists but cannot be read throws std::runtime_error naming its path.
class ResourceFolder {
 public:
  explicit ResourceFolder(std::filesystem::path root);

  /// Searches `root` before every root added so far (a level designer's own folder of level files).
  void AddSearchRootFront(std::filesystem::path root);
  /// Serves names under `prefix` ("LevelJsons") from `folder`, before every root: a designer's folder
  /// of level files holds "Mine.json" for the name "LevelJsons/Mine".
  void AddFolderFront(std::string_view prefix, std::filesystem::path folder);
  /// In search order; the constructor's root is last.
  const std::vector<std::filesystem::path>& Roots() const { return roots_; }

  /// No text asset comes near this (a level file is tens of kilobytes); a larger file is refused.
  static constexpr std::size_t kMaxTextSize = std::size_t{1} << 20;

  /// Text asset by name without extension: in each root in turn tries ".json", ".txt", then ".bytes".
  /// Throws std::runtime_error naming the file when it is larger than kMaxTextSize or is not a regular
  /// file (a FIFO, a device).
  std::optional<std::string> LoadText(std::string_view name) const;
  /// Binary asset (WAV, SVG, fonts) by name with its extension.
  std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view nameWithExtension) const;
  /// The file of a binary asset, for libraries that open files themselves.
  std::optional<std::filesystem::path> Find(std::string_view nameWithExtension) const;

  /// Whether `name` may be asked for: the check every load makes before it throws InvalidResourceName.
  static bool IsValidName(std::string_view name);

  /// $GRIDLIGHT_ASSETS when set and not empty; else the first folder that exists of <exe dir>/assets,
  /// <exe dir>/../assets, ../assets; else ./assets.
  static std::filesystem::path DefaultRoot();
  /// DefaultRoot's choice given its inputs, relative fallbacks resolved against `workingDir`.
  static std::filesystem::path DefaultRootFrom(std::string_view envRoot, const std::filesystem::path& exeDir,
                                               const std::filesystem::path& workingDir);

 private:
  struct Mount {
    std::string prefix;
    std::filesystem::path folder;
  };
  /// The `index`th file a name could be, in search order; none past the last. Each is worked out
  /// (and checked) only when asked for, since the first usually has the file.
  std::optional<std::filesystem::path> Candidate(std::string_view name, std::size_t index) const;

  std::vector<Mount> mounts_;
  std::vector<std::filesystem::path> roots_;
};

}  // namespace engine
