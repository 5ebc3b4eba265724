// Checks a level file against every rule the game relies on but never checks itself.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "game/levels/rules/level_file_warnings.hpp"
#include "game/levels/rules/level_type.hpp"

namespace game::levelkit {

enum class Severity { Warning, Error };

struct Issue {
  Severity severity = Severity::Error;
  std::string file;
  std::string member;  // `BlockX[3]`; empty for the file as a whole
  std::string message;
};

/// `error: FILE: member: message` (or `warning: ...`; no member part when it is empty).
std::string FormatIssue(const Issue& issue);

/// A stack piece stands on a cell when it is at most this share of NeighbourDistance from the
/// cell's centre across the board plane.
inline constexpr float kPieceOnCellTolerance = 0.25f;

/// The smallest framed cell seen so far, across every level checked.
struct SmallestCell {
  float px = 0;
  std::string file, cell;
  int part = -1;  // -1: a one-board level
};

/// Validates level files; each file once however often it is reached (a container checks its
/// parts too).
class LevelValidator {
 public:
  /// `searchFolders`: where a container's parts are looked for after the container's own folder.
  /// `dailyNames`: level names played as daily levels (they need a time limit).
  LevelValidator(std::vector<std::filesystem::path> searchFolders, std::set<std::string> dailyNames);

  /// The screen on which framed cells are measured (the default: a phone in portrait).
  void SetScreen(engine::Vec2 screen) { screen_ = screen; }
  engine::Vec2 screen() const { return screen_; }

  void ValidateFile(const std::filesystem::path& path);
  /// Checks the lists of level_lists.json: every name exists in `levelFolders` and fits its kind.
  void ValidateLists(const std::filesystem::path& listsPath, const std::vector<std::filesystem::path>& levelFolders);

  const std::vector<Issue>& issues() const { return issues_; }
  int FilesChecked() const { return static_cast<int>(seen_.size()); }
  int Count(Severity severity) const;
  /// Empty until a level with cells was framed.
  const std::optional<SmallestCell>& smallest() const { return smallest_; }

 private:
  /// A container's part file: beside the container, else in the search folders.
  std::optional<std::filesystem::path> FindPart(const std::filesystem::path& container, const std::string& name) const;
  void Report(Severity severity, const std::string& file, std::string member, std::string message);
  void CheckFlags(const std::string& file, const LevelType& level);
  void CheckDailyTime(const std::filesystem::path& path, const LevelType& level);
  void CheckContainer(const std::filesystem::path& path, const LevelType& level);
  void CheckBoard(const std::string& file, const LevelType& level);
  void CheckCellLists(const std::string& file, const LevelType& level);
  void CheckCells(const std::string& file, const LevelType& level);
  void CheckStack(const std::filesystem::path& path, const LevelType& level);
  /// The framed cell size and the tap reach of a level as played (not of a container's part alone).
  void CheckFraming(const std::filesystem::path& path, const LevelType& level);

  std::vector<std::filesystem::path> searchFolders_;
  std::set<std::string> dailyNames_;
  std::set<std::string> seen_;
  bool inContainer_ = false;  // validating a container's part
  std::vector<Issue> issues_;
  engine::Vec2 screen_;
  std::optional<SmallestCell> smallest_;
};

}  // namespace game::levelkit
