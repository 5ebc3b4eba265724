// levelkit: validate, solve, generate and show level files.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/levelkit/board_cells.hpp"
#include "tools/levelkit/board_picture.hpp"
#include "tools/levelkit/framing_check.hpp"
#include "tools/levelkit/level_file.hpp"
#include "tools/levelkit/level_lists.hpp"
#include "tools/levelkit/level_set.hpp"
#include "tools/levelkit/level_validator.hpp"
#include "tools/levelkit/solve_report.hpp"
#include "tools/levelkit/stack_cover.hpp"

namespace fs = std::filesystem;
using game::LevelType;
using namespace game::levelkit;

namespace {

// Declares the command line with CLI11 and runs one of five subcommands, each through its own Run
// function, whose return value becomes the exit status. The options land in local variables of
// main; several subcommands bind the same variable, which works because a run takes exactly one
// subcommand. Bad input is reported by throwing, and main turns the exception into an error line
// and status 1. The checking, solving, drawing and generating happen in the other levelkit
// headers; the code here parses text, picks files and folders, and prints. This first constant is
// the kind list shown by the help of generate and by the error for an unknown kind.
constexpr const char* kKindHelp =
    "Kinds:\n"
    "  plain      one board of squares (style 4) or hexagons (6)\n"
    "  trisquare  the triangle-and-square kind: one board on a grid whose cells have few\n"
    "             neighbours, triangles (3) or squares (4), never hexagons; the shipped set\n"
    "             alternates triangle and square boards\n"
    "  bomb       a plain board with a few bombs on off cells next to clues\n"
    "  hard       a plain board with a move limit of solution + 1 + spare switches (the\n"
    "             switch that brings the limit to 0 fails the level)\n"
    "  multi      a container of --parts boards played one after the other\n"
    "  unlock     a container whose parts lie side by side and open one by one\n"
    "  stack      a hexagon board covered by the trails of stack pieces\n"
    "  daily      a board with a time limit of 2-6 minutes\n"
    "Every tap board has one solution that single-clue and pair deductions reach, and every\n"
    "drawable cell lies next to a clue. Output is the same for the same seed on every machine.";

// Expands the arguments in the order given. A folder stands for the .json files directly inside
// it, without subfolders. Any other path goes through untouched, even one that does not exist, so
// it is left to the validator instead of vanishing here.
std::vector<fs::path> LevelFilesIn(const std::vector<std::string>& paths) {
  std::vector<fs::path> files;
  for (const auto& p : paths) {
    std::error_code ec;
    if (fs::is_directory(p, ec)) {
      std::vector<fs::path> inside;
      // With the error code, a folder that cannot be opened gives an empty range instead of an
      // exception.
      for (const auto& entry : fs::directory_iterator(p, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") inside.push_back(entry.path());
      }
      // directory_iterator yields entries in no specified order; sorting keeps the printed issues
      // in the same order from one run to the next.
      std::sort(inside.begin(), inside.end());
      files.insert(files.end(), inside.begin(), inside.end());
    } else {
      files.emplace_back(p);
    }
  }
  return files;
}

std::vector<fs::path> ToPaths(const std::vector<std::string>& folders) { return {folders.begin(), folders.end()}; }

// "390x844" as a screen size in pixels.
engine::Vec2 ParseScreen(const std::string& text) {
  // The order of the conditions matters: without an x, find returns npos, and the pointer
  // arithmetic further on would be invalid. Comparing the whole from_chars result checks the error
  // code and that the number ends exactly where expected, so "390x844px" fails at the p and "x844"
  // fails for lack of a width. from_chars accepts a minus sign, hence the tests for values above
  // 0.
  const auto x = text.find('x');
  int w = 0, h = 0;
  const char* end = text.data() + text.size();
  const bool ok = x != std::string::npos &&
                  std::from_chars(text.data(), text.data() + x, w) == std::from_chars_result{text.data() + x, {}} &&
                  std::from_chars(text.data() + x + 1, end, h) == std::from_chars_result{end, {}} && w > 0 && h > 0 &&
                  w <= 100000 && h <= 100000;
  if (!ok) throw std::runtime_error("--screen takes WIDTHxHEIGHT in pixels, e.g. 390x844; got \"" + text + "\"");
  return {static_cast<float>(w), static_cast<float>(h)};
}

// Returns an empty string when no level was framed, so the caller can print the result without a
// test. Otherwise the line carries its own newline. The part number appears for container parts
// alone, since -1 marks a one-board level.
std::string SmallestCellLine(const LevelValidator& validator) {
  const auto& s = validator.smallest();
  if (!s) return "";
  char px[32];
  std::snprintf(px, sizeof px, "%.1f", static_cast<double>(s->px));
  const engine::Vec2 screen = validator.screen();
  return "smallest cell: " + s->cell + (s->part >= 0 ? " of part " + std::to_string(s->part) : "") + " of " + s->file +
         ", " + px + " px across at " + std::to_string(static_cast<int>(screen.x)) + " x " +
         std::to_string(static_cast<int>(screen.y)) + " (warned under " +
         std::to_string(static_cast<int>(kSmallestCellPx)) + ")\n";
}

int RunValidate(const std::vector<std::string>& paths, const std::vector<std::string>& search, const std::string& lists,
                const std::string& screen) {
  // Folders named as paths also serve as search folders. A container in one of them can then find
  // its parts in another without a --search option, and the names in the lists are looked up there
  // too.
  std::vector<fs::path> folders = ToPaths(search);
  for (const auto& p : paths) {
    std::error_code ec;
    if (fs::is_directory(p, ec)) folders.emplace_back(p);
  }
  LevelValidator validator(folders, {});
  if (!screen.empty()) validator.SetScreen(ParseScreen(screen));
  if (!lists.empty()) validator.ValidateLists(lists, folders);
  for (const auto& file : LevelFilesIn(paths)) validator.ValidateFile(file);
  for (const auto& issue : validator.issues()) std::cout << FormatIssue(issue) << "\n";
  std::cout << SmallestCellLine(validator);
  const int errors = validator.Count(Severity::Error), warnings = validator.Count(Severity::Warning);
  std::cout << validator.FilesChecked() << " level files checked" << (lists.empty() ? "" : " and the lists") << ": "
            << errors << " errors, " << warnings << " warnings\n";
  // Warnings are counted and printed but do not change the status, so a script stops on errors
  // alone.
  return errors > 0 ? 1 : 0;
}

// Reading a folder as a file would report it as broken JSON.
void ExpectOneLevelFile(const std::string& file) {
  // Rejects folders and nothing else. A missing file passes, and so does a path whose state cannot
  // be read, because is_directory then returns false; loading has to deal with those.
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec))
    throw std::runtime_error(file + " is a folder: give one level file (validate checks a whole folder)");
}

int RunSolve(const std::string& file, std::uint64_t limit, bool json, const std::vector<std::string>& search) {
  ExpectOneLevelFile(file);
  const LoadedLevel level = LoadLevel(file, ToPaths(search));
  const SolveReport report = SolveLevel(level, limit);
  if (json) {
    std::cout << SolveJson(report).dump(2) << "\n";
  } else {
    std::cout << FormatSolveText(report);
  }
  // An unsound level gives 2 because 1 is what main returns for an exception. A script can thus
  // tell a level that was solved and found wanting from one that could not be read.
  return report.sound ? 0 : 2;
}

// %g drops trailing zeros: 2.5 prints as "2.5" and 2 as "2", where std::to_string would give
// "2.500000".
std::string Minutes(float minutes) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(minutes));
  return text;
}

// Builds the letters that DrawBoard lays over a stack board, keyed by the cell's index on the
// board. Trails and pieces refer to cells by their position in cells.cells(), which is a different
// number, so each one is translated through .index first.
std::map<int, char> StackOverlay(const LevelType& level, const LevelType& part0, bool solution) {
  std::map<int, char> overlay;
  const BoardCells cells(part0);
  const auto pieces = PlaceStackPieces(level, cells);
  if (solution) {
    const StackCover cover = FindStackCover(cells, pieces);
    // Trail i belongs to piece i, so the same number gives the lower-case letter here and the
    // capital below. Letters repeat after 26: the piece with i = 26 gets 'a' and 'A' again.
    for (std::size_t i = 0; i < cover.trails.size(); ++i) {
      for (const int c : cover.trails[i]) {
        overlay[cells.cells().at(static_cast<std::size_t>(c)).index] =
            static_cast<char>('a' + static_cast<int>(i % 26));
      }
    }
  }
  // Runs after the trails so that a capital replaces the trail letter on the piece's own cell. In
  // the other order the starting cells would disappear under the trails.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // A negative cell means the piece stands on no cell. Cast to size_t it would become a huge
    // position and make at() throw.
    if (pieces[i].cell < 0) continue;
    overlay[cells.cells().at(static_cast<std::size_t>(pieces[i].cell)).index] =
        static_cast<char>('A' + static_cast<int>(i % 26));
  }
  return overlay;
}

int RunShow(const std::string& file, bool solution, const std::vector<std::string>& search) {
  ExpectOneLevelFile(file);
  const LoadedLevel level = LoadLevel(file, ToPaths(search));
  const LevelType& head = level.file.level;
  // The move limit is printed as the file holds it, whereas SolveLevel clamps it first, so show
  // and solve can print different numbers for an extreme value.
  std::cout << head.LevelName
            << (level.IsContainer() ? " (container of " + std::to_string(level.parts.size()) + " parts)" : "")
            << (head.HardLevelInt == 1 ? ", move limit " + std::to_string(head.HardLevelMoveNumber) : "")
            << (head.dailyLevelNumber > 0 ? ", daily limit " + Minutes(head.dailyLevelNumber) + " min" : "") << "\n";
  for (std::size_t p = 0; p < level.parts.size(); ++p) {
    const LevelType& part = level.parts[p].level;
    if (level.IsContainer()) std::cout << "part " << p << ": " << part.LevelName << "\n";
    std::map<int, char> overlay;
    // The stack data sits in the head level, but its pieces are placed on the first part's board;
    // later parts are drawn without letters.
    if (head.BonusLevel == 1 && p == 0) overlay = StackOverlay(head, part, solution);
    std::cout << DrawBoard(part, solution, overlay);
  }
  if (head.BonusLevel == 1) {
    const BoardCells cells(level.parts.front().level);
    const auto pieces = PlaceStackPieces(head, cells);
    // Uses the same order and letters as StackOverlay, so "piece B" here is the B on the board.
    // Pieces that stand on no cell are listed too, although the board does not show them.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      std::cout << "piece " << static_cast<char>('A' + static_cast<int>(i % 26)) << ": " << pieces[i].amount
                << " units\n";
    }
  }
  return 0;
}

std::uint64_t SeedOrClock(const std::string& seedText) {
  if (seedText.empty()) {
    // The remainder keeps a clock seed below 1000000007, at most ten digits, which is short enough
    // to retype from the printed line.
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000007ull;
  }
  std::uint64_t seed = 0;
  const auto [end, ec] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
  // Both tests are needed. "12abc" parses as 12 without an error but stops before the end, while a
  // number too large for 64 bits sets the error code. A minus sign is refused because the target
  // is unsigned.
  if (ec != std::errc() || end != seedText.data() + seedText.size()) {
    throw std::runtime_error("--seed takes a whole number, got \"" + seedText + "\"");
  }
  return seed;
}

int RunGenerate(const std::string& kindWord, int style, const std::string& seedText, int size, const std::string& out,
                std::string name, float difficulty, int parts, int spare) {
  const auto kind = ParseLevelKind(kindWord);
  if (!kind) throw std::runtime_error("unknown kind \"" + kindWord + "\"\n" + kKindHelp);
  const std::uint64_t seed = SeedOrClock(seedText);
  // Printed before anything is generated, so a seed taken from the clock is known even when
  // generation throws.
  std::cout << "seed " << seed << "\n";
  if (name.empty()) name = std::string(LevelKindWord(*kind)) + "_" + std::to_string(seed);
  KindRequest request;
  request.kind = *kind;
  request.name = name;
  // Stack levels are hexagon boards, so --style is ignored for them.
  request.style = *kind == LevelKind::Stack ? 6 : style;
  request.cells = size;
  request.difficulty = std::clamp(difficulty, 0.0f, 1.0f);
  request.parts = parts;
  request.spareSwitches = spare;
  fs::create_directories(out);
  // One request can give several files, as a container comes with its parts; the path of each is
  // printed once it is written.
  for (const auto& level : GenerateKind(request, seed)) std::cout << WriteLevelFile(out, level).string() << "\n";
  return 0;
}

int RunGenerateSet(const std::string& seedText, const std::string& out, std::string lists) {
  const std::uint64_t seed = SeedOrClock(seedText);
  std::cout << "seed " << seed << "\n";
  // The whole set is generated before the output folder is touched, so a failure in generation
  // leaves the files on disk as they were.
  const LevelSet set = GenerateLevelSet(seed);
  fs::create_directories(out);
  std::set<std::string> written;
  for (const auto& level : set.files) written.insert(WriteLevelFile(out, level).filename().string());
  if (lists.empty()) {
    // Finds the default place for the lists beside the level folder. "assets/LevelJsons" has the
    // parent "assets", which gives assets/config/level_lists.json. With a trailing slash the
    // filename is empty and parent_path would merely strip the slash, putting config inside the
    // level folder; the extra step removes the slash first.
    fs::path folder = fs::path(out).lexically_normal();
    if (folder.filename().empty()) folder = folder.parent_path();  // "assets/LevelJsons/"
    lists = (folder.parent_path() / "config" / "level_lists.json").string();
  }
  fs::create_directories(fs::path(lists).parent_path());
  WriteTextFile(lists, FormatLevelLists(set.lists));
  for (const auto& line : set.summary) std::cout << line << "\n";
  std::error_code ec;
  // Names .json files that this run did not write, such as levels left from an earlier set. They
  // are reported and not deleted, and the comparison goes by file name alone.
  for (const auto& entry : fs::directory_iterator(out, ec)) {
    if (entry.path().extension() == ".json" && written.count(entry.path().filename().string()) == 0) {
      std::cout << "note: " << entry.path().string() << " is not part of the set\n";
    }
  }
  const auto& l = set.lists;
  std::cout << set.files.size() << " files written to " << out << "; lists in " << lists << ": tutorial "
            << l.NormalTutorialLevelPathString.size() << ", normal " << l.NormalLevelPathString.size()
            << ", triangle-and-square " << l.TriangleSquareLevelPathString.size() << ", bomb "
            << l.BombLevelPathString.size() << ", daily " << l.DCLevelPathString.size() << ", multi "
            << l.MultiLevelPathString.size() << ", unlockable " << l.UnlockAbleLevelPathString.size() << ", bonus "
            << l.BonusLevelPathString.size() << ", hard " << l.HardLevelPathString.size() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"levelkit: the level authoring companion"};
  // Without exactly one subcommand parsing fails, so one of the branches at the end is taken after
  // a successful parse.
  app.require_subcommand(1);

  std::vector<std::string> paths, search;
  std::string lists, file, seed, out, name, kind, screen;
  // 2 is the smallest limit that can tell a single solution from several.
  std::uint64_t limit = 2;
  bool json = false, solution = false;
  // These defaults are repeated in the default_val calls below, which supply the help text; keep
  // the two in step.
  int style = 4, size = 40, parts = 2, spare = 2;
  float difficulty = 0.5f;

  auto* validate = app.add_subcommand(
      "validate",
      "Check level files (or every .json in a folder) for what the game relies on. Prints one line per problem, "
      "'error:' or 'warning:' FILE: member: message; exit status 1 when any error is found.");
  validate->add_option("paths", paths, "level files or folders")->required();
  validate->add_option("--search", search, "more folders to look for container parts in");
  validate->add_option("--lists", lists, "level_lists.json: check its names, and the daily levels' time limits");
  validate->add_option("--screen", screen,
                       "measure framed cells on this screen, WIDTHxHEIGHT in pixels (default 390x844, a phone in "
                       "portrait); a cell under 40 px across is warned of");

  auto* solve = app.add_subcommand(
      "solve",
      "Count solutions (bombs never on), grade the deduction and find the fewest switches; stack levels: search "
      "trails that cover every drawable cell. Exit status 0 sound, 2 not sound, 1 unreadable.");
  solve->add_option("file", file, "level file")->required();
  solve->add_option("--limit", limit, "count solutions up to this many")->default_val(2);
  solve->add_flag("--json", json, "machine-readable output");
  solve->add_option("--search", search, "more folders to look for container parts in");

  auto* generate = app.add_subcommand("generate", std::string("Generate one level.\n") + kKindHelp);
  // CLI11 takes any word here; ParseLevelKind in RunGenerate decides whether it names a kind.
  generate->add_option("--kind", kind, "plain, trisquare, bomb, hard, multi, unlock, stack or daily")->required();
  generate->add_option("--style", style, "3 triangles, 4 squares, 6 hexagons (part 0 of containers)")->default_val(4);
  generate->add_option("--seed", seed, "seed; printed, and taken from the clock when not given");
  generate->add_option("--size", size, "about this many cells per board")->default_val(40);
  generate->add_option("--out", out, "folder to write to")->required();
  generate->add_option("--name", name, "level name (default: kind_seed)");
  generate->add_option("--difficulty", difficulty, "0 easiest .. 1 hardest")->default_val(0.5f);
  generate->add_option("--parts", parts, "parts of a multi or unlock container")->default_val(2);
  generate->add_option("--spare", spare, "hard levels: switches allowed beyond the solution")->default_val(2);

  auto* generateSet = app.add_subcommand("generate-set", "Generate the whole shipped set and its level_lists.json.");
  generateSet->add_option("--seed", seed, "seed; printed, and taken from the clock when not given");
  generateSet->add_option("--out", out, "folder for the level files (assets/LevelJsons)")->required();
  generateSet->add_option("--lists", lists, "where to write level_lists.json (default OUT/../config/level_lists.json)");

  auto* show = app.add_subcommand(
      "show", "Draw a board as text: clue numbers, # drawable, . not drawable, B bomb; stack pieces as A, B, ...");
  show->add_option("file", file, "level file")->required();
  show->add_flag("--solution", solution, "mark the solution: * on cells that are on; stack trails in lower case");
  show->add_option("--search", search, "more folders to look for container parts in");

  // The macro returns from main by itself on a parse error or a help request, with the status
  // CLI11 chooses, so nothing below runs in those cases.
  CLI11_PARSE(app, argc, argv);
  try {
    // A subcommand converts to true when it was given on the command line.
    if (*validate) return RunValidate(paths, search, lists, screen);
    if (*solve) return RunSolve(file, limit, json, search);
    if (*generate) return RunGenerate(kind, style, seed, size, out, name, difficulty, parts, spare);
    if (*generateSet) return RunGenerateSet(seed, out, lists);
    if (*show) return RunShow(file, solution, search);
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
