// CommandLine: the options of the gridlight executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/time/local_clock.hpp"

namespace app {

struct CommandLine {
  bool headless = false;
  std::string script;                   // a file of play commands, or "-" for standard input (headless)
  std::string level;                    // play this level through the test-level path
  std::vector<std::string> levelDirs;   // searched before assets/LevelJsons
  std::vector<std::string> assetDirs;   // resource folders searched before assets/
  std::vector<std::string> configDirs;  // searched before assets/config
  std::string dataDir;
  std::vector<std::pair<std::string, std::string>> prefs;  // KEY=VALUE presets
  std::optional<engine::LocalDateTime> date;
  std::optional<std::uint64_t> seed;
  std::string screenshot;  // render the started level, write the PNG, quit
  int width = 540;
  int height = 960;
  bool mute = false;
  bool alwaysDraw = false;  // a window draws every frame, changed or not (for measuring)
};

/// Parses argv. On --help or an error returns nullopt and sets `exitCode` (0 for help); the
/// message has been printed.
std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, int& exitCode);

/// "KEY=VALUE" split at the first '='; nullopt when there is none or the key is empty.
std::optional<std::pair<std::string, std::string>> SplitPref(const std::string& text);

/// A preset value of digits (an optional '-' and at least one digit) is stored as an integer.
bool IsWholeNumberText(std::string_view value);
/// The integer such a value stores; nullopt when it is not one or lies outside an int.
std::optional<int> PrefInt(std::string_view value);

}  // namespace app
