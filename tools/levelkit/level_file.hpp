// Level files on disk: reading one, finding the part files of a container, writing the compact form.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/rules/level_type.hpp"

namespace game::levelkit {

/// A level file that cannot be read or does not fit LevelType. `member` is in plain form
/// (`BlockX[3]`), empty for the file as a whole.
class LevelFileError : public std::runtime_error {
 public:
  LevelFileError(std::string file, std::string member, std::string problem);
  const std::string& file() const { return file_; }
  const std::string& member() const { return member_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string file_, member_, problem_;
};

struct LevelFile {
  std::filesystem::path path;
  LevelType level;
};

/// One board or a container with its part boards, in part order. For a board, `parts` holds
/// the file itself; for a container (MultiLevel 1) the files its LevelNames name.
struct LoadedLevel {
  LevelFile file;
  std::vector<LevelFile> parts;
  bool IsContainer() const { return file.level.MultiLevel == 1; }
};

std::string ReadTextFile(const std::filesystem::path& path);
/// `text` as a level record; errors name `file`.
LevelType ParseLevelText(std::string_view text, const std::string& file);
LevelFile ReadLevelFile(const std::filesystem::path& path);

/// Reads a level and, for a container, its parts from the file's own folder or `searchFolders`.
/// Throws LevelFileError naming the container and the LevelNames entry when a part is missing.
LoadedLevel LoadLevel(const std::filesystem::path& path, const std::vector<std::filesystem::path>& searchFolders);

/// `"BlockX"[3]."x"` (the JSON record reader's form) as `BlockX[3].x`.
std::string PlainMemberPath(std::string_view jsonPath);

/// The file of level `name` (`name`.json) in the first folder that holds it.
std::optional<std::filesystem::path> FindLevelFile(std::string_view name,
                                                   const std::vector<std::filesystem::path>& folders);

/// Why `name` cannot be a level file name on every platform the game ships to, or none: empty, a
/// leading dot, a trailing space or dot, control characters or any of / \ : * ? " < > |.
std::optional<std::string> FileNameProblem(std::string_view name);

/// Writes `level` as `folder`/LevelName.json in the compact one-line form, replacing any file there.
/// Returns the path written.
std::filesystem::path WriteLevelFile(const std::filesystem::path& folder, const LevelType& level);
void WriteTextFile(const std::filesystem::path& path, std::string_view text);

}  // namespace game::levelkit
