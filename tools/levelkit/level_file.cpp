// Reading and writing level files, and finding a container's parts.
#include "tools/levelkit/level_file.hpp"

#include <fstream>

#include "engine/core/utf8.hpp"
#include "engine/store/json_record.hpp"
#include "game/levels/rules/level_limits.hpp"

namespace game::levelkit {

namespace fs = std::filesystem;

// The base class is initialised first, so the message is built from file and member before the
// moves below empty them.
LevelFileError::LevelFileError(std::string file, std::string member, std::string problem)
    : std::runtime_error(file + ": " + (member.empty() ? std::string() : member + ": ") + problem),
      file_(std::move(file)),
      member_(std::move(member)),
      problem_(std::move(problem)) {}

std::string ReadTextFile(const fs::path& path) {
  // Only a regular file of a level's size: a FIFO would wait for ever, a device never end.
  std::error_code ec;
  // The error code keeps status from throwing. A missing path passes both type checks below and is
  // reported by the failed open instead.
  const fs::file_status st = fs::status(path, ec);
  if (fs::is_directory(st)) throw LevelFileError(path.string(), "", "is a folder, not a file");
  if (fs::exists(st) && !fs::is_regular_file(st)) throw LevelFileError(path.string(), "", "is not a regular file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LevelFileError(path.string(), "", "cannot be read");
  // One byte over the limit is enough to tell a file that is too large from one exactly at the
  // limit, without reading the rest.
  std::string text(kMaxLevelFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Reading fewer bytes than asked sets the end and fail bits, which is normal here, so only the
  // bad bit counts as an error. The resize then cuts the buffer to what arrived.
  if (in.bad()) throw LevelFileError(path.string(), "", "cannot be read");
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxLevelFileBytes)
    throw LevelFileError(path.string(), "",
                         "is larger than " + std::to_string(kMaxLevelFileBytes) + " bytes, more than any level file");
  return text;
}

LevelType ParseLevelText(std::string_view text, const std::string& file) {
  try {
    return engine::ReadRecordFromText<LevelType>(text, file);
  } catch (const engine::JsonRecordError& e) {
    // Rethrown as LevelFileError so that callers meet one error type, with the member path in its
    // plain form.
    throw LevelFileError(file, PlainMemberPath(e.member()), e.problem());
  }
}

LevelFile ReadLevelFile(const fs::path& path) { return {path, ParseLevelText(ReadTextFile(path), path.string())}; }

LoadedLevel LoadLevel(const fs::path& path, const std::vector<fs::path>& searchFolders) {
  LoadedLevel loaded{ReadLevelFile(path), {}};
  if (!loaded.IsContainer()) {
    loaded.parts.push_back(loaded.file);
    return loaded;
  }
  // The container's own folder comes first, so a part beside it wins over one of the same name in
  // searchFolders.
  std::vector<fs::path> folders{path.parent_path()};
  folders.insert(folders.end(), searchFolders.begin(), searchFolders.end());
  const auto& names = loaded.file.level.LevelNames;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // A name that FileNameProblem rejects also comes back as none, so it too is reported as not
    // found.
    const auto partPath = FindLevelFile(names[i], folders);
    if (!partPath) {
      throw LevelFileError(path.string(), "LevelNames[" + std::to_string(i) + "]",
                           "part \"" + engine::Excerpt(names[i]) + "\" not found");
    }
    // Parts keep the order of LevelNames, a name listed twice is read twice, and a part that is
    // itself a container is not expanded.
    loaded.parts.push_back(ReadLevelFile(*partPath));
  }
  return loaded;
}

std::string PlainMemberPath(std::string_view jsonPath) {
  std::string out;
  out.reserve(jsonPath.size());
  for (char c : jsonPath) {
    if (c != '"') out += c;
  }
  return out;
}

std::optional<fs::path> FindLevelFile(std::string_view name, const std::vector<fs::path>& folders) {
  // Rejecting separators here means a name cannot lead out of the given folders.
  if (FileNameProblem(name)) return std::nullopt;
  for (const auto& folder : folders) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const fs::path candidate = (folder.empty() ? fs::path(".") : folder) / (std::string(name) + ".json");
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> FileNameProblem(std::string_view name) {
  // This test must come first, since front() and back() are undefined on an empty view.
  if (name.empty()) return "is empty";
  if (name.front() == '.') return "starts with a dot";
  if (name.back() == ' ' || name.back() == '.') return "ends with a space or a dot";
  for (char c : name) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and be taken for control
    // characters.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return "holds a control character";
    if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
      return std::string("holds the character '") + c + "', which a file name cannot hold";
    }
  }
  return std::nullopt;
}

void WriteTextFile(const fs::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes the buffer, so the one check below catches a failed open, write or flush.
  out.close();
  if (!out) throw LevelFileError(path.string(), "", "cannot be written");
}

fs::path WriteLevelFile(const fs::path& folder, const LevelType& level) {
  // Checked before WriteTextFile, which truncates its target. The problem text is worded to follow
  // "the name ".
  if (const auto problem = FileNameProblem(level.LevelName)) {
    throw LevelFileError(level.LevelName, "LevelName", "the name " + *problem);
  }
  const fs::path path = folder / (level.LevelName + ".json");
  WriteTextFile(path, engine::WriteRecord(level));
  return path;
}

}  // namespace game::levelkit
