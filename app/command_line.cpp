/*
 * Turns argv into a CommandLine, or into nullopt with an exit code. CLI11 first writes the plain
 * options straight into the result and the presets, date and seed into locals; then the
 * hand-written checks run one after another, and the first that fails prints its message and ends
 * the parse. GameSession stores a preset as an integer exactly when PrefInt accepts it, so the
 * range check here and the storing there follow one rule.
 */
#include "app/command_line.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <iostream>

#include "engine/core/utf8.hpp"
#include "engine/store/resource_folder.hpp"
#include "game/daily/rules/day_offset.hpp"

namespace app {
namespace {

// Returns nullopt so that a failed check can print, set the code and leave the parser in one
// return statement.
std::nullopt_t Refuse(const std::string& message, int& exitCode) {
  std::cerr << message << "\n";
  exitCode = 2;
  return std::nullopt;
}

}  // namespace

// "-12" and "007" pass; "", "-", "+5" and "1.5" do not. The size of the number is not looked at
// here: that is left to PrefInt.
bool IsWholeNumberText(std::string_view value) {
  const std::string_view digits = value.starts_with('-') ? value.substr(1) : value;
  return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// from_chars reports a number too large for an int through `ec`: "2147483648" passes the text test
// but gives nullopt, while "-2147483648" still fits.
std::optional<int> PrefInt(std::string_view value) {
  if (!IsWholeNumberText(value)) return std::nullopt;
  int number = 0;
  const char* end = value.data() + value.size();
  const auto [ptr, ec] = std::from_chars(value.data(), end, number);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return number;
}

// Only the first '=' splits, so "a=b=c" gives "a" and "b=c"; "a=" is accepted with an empty value.
std::optional<std::pair<std::string, std::string>> SplitPref(const std::string& text) {
  const auto eq = text.find('=');
  if (eq == std::string::npos || eq == 0) return std::nullopt;
  return std::make_pair(text.substr(0, eq), text.substr(eq + 1));
}

std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, int& exitCode) {
  CommandLine c;
  std::vector<std::string> prefs;
  std::string date;
  // 0 is a valid seed, so the value cannot show whether --seed was given; the option's own pointer
  // is asked instead.
  std::uint64_t seed = 0;
  CLI::App cli{"gridlight: a logic-puzzle game of switched cells and clue numbers"};
  cli.add_flag("--headless", c.headless, "Run without a window and print a JSON report at the end");
  cli.add_option("--script", c.script, "Headless play commands, one per line ('-' reads standard input)");
  cli.add_option("--level", c.level, "Play the named level (a file of LevelJsons) instead of the sequence");
  cli.add_option("--level-dir", c.levelDirs, "A folder of level files searched before the shipped ones");
  cli.add_option("--asset-dir", c.assetDirs, "A resource folder (config/, art/ …) searched before the shipped one");
  cli.add_option("--config-dir", c.configDirs,
                 "A folder of configuration files (level_lists.json, ...) searched before the shipped ones");
  // The pointer is kept because an empty name given on the command line leaves the same empty
  // string as no option at all.
  auto* dataDirOpt =
      cli.add_option("--data-dir", c.dataDir, "The folder for saved progress (default: the per-user data folder)");
  cli.add_option("--pref", prefs, "Preset a saved value before start: KEY=VALUE (repeatable; digits store an integer)");
  auto* dateOpt =
      cli.add_option("--date", date,
                     "Start the local clock at YYYY-MM-DDTHH:MM:SS (years 0001 to 9999); it then runs on, with game "
                     "time headless and real time in a window");
  auto* seedOpt = cli.add_option("--seed", seed, "Seed the random generator");
  cli.add_option("--screenshot", c.screenshot, "Render the started level to this PNG and quit");
  cli.add_option("--width", c.width, "Window width in pixels")->check(CLI::Range(64, 8192));
  cli.add_option("--height", c.height, "Window height in pixels")->check(CLI::Range(64, 8192));
  cli.add_flag("--mute", c.mute, "Open no audio device");
  cli.add_flag("--always-draw", c.alwaysDraw,
               "Draw every frame, as for measuring, instead of only when something shown may have changed");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help arrives here too, as CLI11 throws it as a ParseError; exit() prints the help or the
    // error and returns the matching code.
    exitCode = cli.exit(e);
    return std::nullopt;
  }
  // An empty folder name would quietly mean another folder: the per-user one, or the working folder.
  if (*dataDirOpt && c.dataDir.empty()) return Refuse("--data-dir expects a folder, got an empty name", exitCode);
  for (const auto& dir : c.levelDirs) {
    if (dir.empty()) return Refuse("--level-dir expects a folder, got an empty name", exitCode);
  }
  // The folder prefix makes the check see the name in the form of a resource path.
  if (!c.level.empty() && !engine::ResourceFolder::IsValidName("LevelJsons/" + c.level)) {
    return Refuse(
        "--level expects the name of a level file inside the level folders, got '" + engine::Excerpt(c.level) + "'",
        exitCode);
  }
  for (const auto& p : prefs) {
    auto kv = SplitPref(p);
    if (!kv) {
      return Refuse("--pref expects KEY=VALUE, got '" + engine::Excerpt(p) + "'", exitCode);
    }
    // Digits store an integer: digits past an int would quietly become text and read as the default.
    if (IsWholeNumberText(kv->second) && !PrefInt(kv->second)) {
      return Refuse("--pref " + engine::Excerpt(kv->first) + ": " + engine::Excerpt(kv->second) +
                        " is outside the whole numbers a saved value holds (-2147483648 to 2147483647)",
                    exitCode);
    }
    // Argument order is kept, and GameSession applies the presets in it, so a repeated key is set
    // last by its last preset.
    c.prefs.push_back(*kv);
  }
  if (*dateOpt && date.empty()) return Refuse("--date expects YYYY-MM-DDTHH:MM:SS, got an empty value", exitCode);
  if (!date.empty()) {
    c.date = engine::ParseLocalDateTime(date);
    // The daily date starts inside the years the played-days file keeps.
    if (!c.date || !game::IsDailyYear(c.date->year)) {
      return Refuse("--date expects YYYY-MM-DDTHH:MM:SS in the years 0001 to 9999, got '" + engine::Excerpt(date) + "'",
                    exitCode);
    }
  }
  if (*seedOpt) c.seed = seed;
  // RunGame plays a script only in its headless branch, so a script without this would be ignored.
  if (!c.script.empty()) c.headless = true;
  exitCode = 0;
  return c;
}

}  // namespace app
