// Solving every part of a level and describing the result.
#include "tools/levelkit/solve_report.hpp"

#include "game/board/rules/cell_names.hpp"
#include "game/levels/rules/level_limits.hpp"
#include "tools/levelkit/board_cells.hpp"
#include "tools/levelkit/tap_board.hpp"

namespace game::levelkit {
namespace {

// Solves a loaded level into a SolveReport and renders that report as text or JSON. SolveLevel
// does the computing and takes one of two ways: a stack level fills report.stack from a search for
// covering trails, and any other level sends each part through SolvePart and fills report.parts.
// FormatSolveText and SolveJson read the finished report and solve nothing, so both agree with the
// sound flag set in SolveLevel. Both treat a present stack as the sign to skip the parts.
std::string CellName(const BoardCell& c) { return game::CellName(c.pos); }

// An abandoned search is tested first, since its count is a lower bound whatever the limit.
// Stopping at a limit of 2 with two solutions found prints "at least 2", because more may exist.
std::string CountText(const SolutionCount& c) {
  if (c.gaveUp) return "at least " + std::to_string(c.count) + " (search gave up)";
  if (c.reachedLimit && c.count > 1) return "at least " + std::to_string(c.count);
  return std::to_string(c.count);
}

std::string DeductionText(const Deduction& d) {
  // Comes before the level, which says nothing useful once the clues conflict.
  if (d.contradiction) return "the clues contradict each other";
  switch (d.level) {
    case 0:
      return "nothing to deduce";
    case 1:
      return "reaches the solution with single-clue rules (level 1)";
    case 2:
      return "reaches the solution with pair rules (level 2, " + std::to_string(d.pairSteps) + " pair steps, " +
             std::to_string(d.settledByPairs) + " cells settled by pairs)";
    default:
      return "not by deduction (level 3)";
  }
}

// Judges the board as the player sees it: where there are bombs, the results with bombs looking
// drawable replace those with bombs known to be off. A count of 1 is not enough if the search gave
// up, since a second solution may lie in the part it did not reach.
bool PartSound(const TapPartReport& p) {
  const SolutionCount& count = p.blindCount ? *p.blindCount : p.count;
  const Deduction& deduction = p.blindDeduction ? *p.blindDeduction : p.deduction;
  return count.count == 1 && !count.gaveUp && deduction.complete;
}

TapPartReport SolvePart(const LevelFile& part, std::uint64_t limit) {
  TapPartReport r;
  // A part without a level name goes by its file name without the extension, so the report can
  // still tell parts apart.
  r.name = part.level.LevelName.empty() ? part.path.stem().string() : part.level.LevelName;
  r.style = part.level.LevelStyleNumber;
  const BoardCells cells(part.level);
  for (const auto& c : cells.cells()) {
    ++r.cells;
    r.drawable += c.Plain() ? 1 : 0;
    r.clues += c.Clue() ? 1 : 0;
    r.bombs += c.Bomb() ? 1 : 0;
    r.notDrawable += c.kind == CellKind::NotDrawable ? 1 : 0;
  }
  // Count, free cells, deduction and fewest switches come from this view, in which bombs are fixed
  // off.
  const TapBoard board = BuildTapBoard(cells, BombView::KnownOff);
  r.count = CountSolutions(board, limit);
  // freeVars holds solver variables, not cells. cellOfVar leads from a variable to the cell's
  // position in cells.cells(), and that gives the printable name.
  for (const int v : board.freeVars) {
    r.freeCells.push_back(
        CellName(cells.cells().at(static_cast<std::size_t>(board.cellOfVar.at(static_cast<std::size_t>(v))))));
  }
  r.deduction = Deduce(board);
  r.minimum = FindMinimumSwitches(board);
  // Without bombs the second view would add nothing, so both optionals stay empty and PartSound
  // falls back to the first results. They are set together here; the output functions rely on that
  // when they test blindCount and then read blindDeduction.
  if (r.bombs > 0) {
    const TapBoard blind = BuildTapBoard(cells, BombView::LookDrawable);
    r.blindCount = CountSolutions(blind, limit);
    r.blindDeduction = Deduce(blind);
  }
  return r;
}

// Hands the flags over raw, where CountText folds them into words.
nlohmann::json CountJson(const SolutionCount& c) {
  return {{"count", c.count}, {"atLimit", c.reachedLimit}, {"gaveUp", c.gaveUp}};
}

nlohmann::json DeductionJson(const Deduction& d) {
  return {{"complete", d.complete},
          {"contradiction", d.contradiction},
          {"level", d.level},
          {"pairSteps", d.pairSteps},
          {"settledByPairs", d.settledByPairs}};
}

}  // namespace

SolveReport SolveLevel(const LoadedLevel& level, std::uint64_t limit) {
  SolveReport report;
  report.file = level.file.path.string();
  report.container = level.IsContainer();
  // As the game reads it, so that no limit from the file overflows the arithmetic below.
  report.moveLimit = level.file.level.HardLevelInt == 1 ? ClampMoveLimit(level.file.level.HardLevelMoveNumber) : 0;
  // The stack branch returns on its own: `limit` is unused, report.parts stays empty, and the move
  // limit is recorded but has no say in the verdict.
  if (level.file.level.BonusLevel == 1) {
    StackReport s;
    if (!level.parts.empty()) {
      // Pieces and trails concern the first part's board alone.
      const BoardCells cells(level.parts.front().level);
      for (const auto& c : cells.cells()) s.drawable += c.Plain() ? 1 : 0;
      s.pieces = PlaceStackPieces(level.file.level, cells);
      for (const auto& p : s.pieces) s.units += p.amount;
      s.cover = FindStackCover(cells, s.pieces);
      for (const auto& trail : s.cover.trails) {
        std::vector<std::string> names;
        // Trails hold cell positions, which mean nothing without this board. The names are taken
        // now because the report does not keep the board.
        for (const int c : trail) names.push_back(CellName(cells.cells().at(static_cast<std::size_t>(c))));
        s.trailNames.push_back(std::move(names));
      }
    }
    // Drawable cells in later parts are out of reach of the pieces, so a single one makes the
    // level unsound even if the first board is covered.
    for (std::size_t i = 1; i < level.parts.size(); ++i) {
      const BoardCells part(level.parts[i].level);
      for (const auto& c : part.cells()) s.otherPartDrawable += c.Plain() ? 1 : 0;
    }
    // Has to be worked out before s is moved into the report on the next line.
    report.sound = s.cover.verdict == CoverVerdict::Covered && s.otherPartDrawable == 0;
    report.stack = std::move(s);
    return report;
  }
  // Starts true and can only be lost: one unsound part is enough, and nothing below sets it back.
  report.sound = true;
  int switches = 0;
  bool switchesKnown = true;
  for (const auto& part : level.parts) {
    report.parts.push_back(SolvePart(part, limit));
    // This reference is good for the current round only, as the next push_back may move the
    // vector's elements.
    const auto& p = report.parts.back();
    report.sound = report.sound && PartSound(p);
    if (p.minimum.switches) {
      switches += *p.minimum.switches;
    } else {
      // No minimum means the part has no solution or the search gave up. Either way the sum is
      // incomplete and must not be compared with the move limit.
      switchesKnown = false;
    }
  }
  // One limit covers all parts together, so the sum is compared. With 12 switches needed, a limit
  // of 13 allows 12 and passes, while a limit of 12 allows 11 and fails. An unknown sum counts as
  // a failure.
  if (report.moveLimit != 0 && (!switchesKnown || switches > AllowedSwitches(report.moveLimit))) report.sound = false;
  // A hard level whose limit reads 0 fails at its first switch.
  if (level.file.level.HardLevelInt == 1 && report.moveLimit == 0) report.sound = false;
  return report;
}

std::string FormatSolveText(const SolveReport& report) {
  std::string out = report.file + "\n";
  if (report.stack) {
    const StackReport& s = *report.stack;
    out += "  stack level: " + std::to_string(s.drawable) + " drawable cells, " + std::to_string(s.pieces.size()) +
           " pieces carrying " + std::to_string(s.units) + " units\n";
    if (s.otherPartDrawable > 0) {
      out += "  parts after the first hold " + std::to_string(s.otherPartDrawable) +
             " drawable cells, which no stack piece reaches\n";
    }
    switch (s.cover.verdict) {
      case CoverVerdict::Covered: {
        out += "  covered:\n";
        for (std::size_t i = 0; i < s.cover.trails.size(); ++i) {
          // The letters follow the same rule as those of `levelkit show`, so a line here can be
          // matched with the drawn board.
          out += "    piece " + std::string(1, static_cast<char>('A' + static_cast<int>(i % 26))) + " (" +
                 std::to_string(s.pieces.at(i).amount) + "):";
          for (const auto& name : s.trailNames.at(i)) out += " " + name;
          out += "\n";
        }
        break;
      }
      case CoverVerdict::Impossible:
        out += "  cannot be covered: " + s.cover.reason + "\n";
        break;
      case CoverVerdict::Unknown:
        out += "  unknown: " + s.cover.reason + "\n";
        break;
    }
    out += std::string("  verdict: ") + (report.sound ? "sound" : "NOT sound") + "\n";
    return out;
  }
  int total = 0;
  bool totalKnown = true;
  for (const auto& p : report.parts) {
    if (report.container) out += "  part " + p.name + "\n";
    out += "  " + StyleWord(p.style) + ", " + std::to_string(p.cells) + " cells: " + std::to_string(p.drawable) +
           " drawable, " + std::to_string(p.clues) + " clues, " + std::to_string(p.bombs) + " bombs, " +
           std::to_string(p.notDrawable) + " not drawable\n";
    out += "  solutions: " + CountText(p.count) + "\n";
    if (!p.freeCells.empty()) {
      std::string names;
      for (const auto& n : p.freeCells) names += (names.empty() ? "" : " ") + n;
      out += "  free cells (next to no clue, either state wins): " + names + "\n";
    }
    out += "  deduction: " + DeductionText(p.deduction) + "\n";
    if (p.blindCount) {
      out += "  with bombs looking drawable: solutions " + CountText(*p.blindCount) + ", deduction " +
             DeductionText(*p.blindDeduction) + "\n";
    }
    // The total grows only by known minimums; one missing value clears totalKnown, which
    // suppresses the total and the spare count below.
    if (p.minimum.switches) {
      out += "  switches: " + std::to_string(*p.minimum.switches) + "\n";
      total += *p.minimum.switches;
    } else {
      out +=
          std::string("  switches: ") + (p.minimum.gaveUp ? "unknown (search gave up)" : "none (no solution)") + "\n";
      totalKnown = false;
    }
  }
  // A one-board level has just printed this number, so the sum is left to containers.
  if (report.container && totalKnown) out += "  switches over all parts: " + std::to_string(total) + "\n";
  if (report.moveLimit != 0) {
    // For a limit of 15 and a solution of 12 this prints 14 switches allowed and 2 spare. A limit
    // that is too tight gives a negative spare: 11 allows 10, hence -2, and the verdict is NOT
    // sound.
    out += "  move limit " + std::to_string(report.moveLimit) + ": the switch that reaches 0 fails, so " +
           std::to_string(AllowedSwitches(report.moveLimit)) + " switches are allowed";
    if (totalKnown)
      out += "; the solution takes " + std::to_string(total) + " (" +
             std::to_string(AllowedSwitches(report.moveLimit) - total) + " spare)";
    out += "\n";
  }
  out += std::string("  verdict: ") + (report.sound ? "sound" : "NOT sound") + "\n";
  return out;
}

nlohmann::json SolveJson(const SolveReport& report) {
  nlohmann::json j{{"file", report.file}, {"container", report.container}, {"sound", report.sound}};
  // The key is left out when the limit is 0. That holds for levels that are not hard and also for
  // a hard level whose limit reads 0, which shows as unsound instead.
  if (report.moveLimit != 0) j["moveLimit"] = report.moveLimit;
  if (report.stack) {
    const StackReport& s = *report.stack;
    nlohmann::json pieces = nlohmann::json::array();
    for (std::size_t i = 0; i < s.pieces.size(); ++i) {
      nlohmann::json p{{"amount", s.pieces[i].amount}};
      // Trail names are matched to pieces by position, which holds once the board is covered;
      // otherwise the key is absent.
      if (s.cover.verdict == CoverVerdict::Covered) p["trail"] = s.trailNames.at(i);
      pieces.push_back(p);
    }
    const char* verdict = s.cover.verdict == CoverVerdict::Covered      ? "covered"
                          : s.cover.verdict == CoverVerdict::Impossible ? "impossible"
                                                                        : "unknown";
    j["stack"] = {{"drawable", s.drawable},
                  {"units", s.units},
                  {"verdict", verdict},
                  {"reason", s.cover.reason},
                  {"otherPartDrawable", s.otherPartDrawable},
                  {"pieces", pieces}};
    // A stack level has a "stack" key and no "parts" key, so scripts can tell the two shapes apart
    // by that.
    return j;
  }
  nlohmann::json parts = nlohmann::json::array();
  for (const auto& p : report.parts) {
    nlohmann::json part{{"name", p.name},
                        {"style", p.style},
                        {"cells", p.cells},
                        {"drawable", p.drawable},
                        {"clues", p.clues},
                        {"bombs", p.bombs},
                        {"notDrawable", p.notDrawable},
                        {"solutions", CountJson(p.count)},
                        {"freeCells", p.freeCells},
                        {"deduction", DeductionJson(p.deduction)}};
    if (p.minimum.switches) {
      part["switches"] = *p.minimum.switches;
    } else {
      // Null keeps the key present for every part. It stands for no solution as well as for a
      // search that gave up, which the text output words differently.
      part["switches"] = nullptr;
    }
    // Present only for boards with bombs, and then it holds the results that decided whether the
    // part is sound.
    if (p.blindCount) {
      part["bombsLookDrawable"] = {{"solutions", CountJson(*p.blindCount)},
                                   {"deduction", DeductionJson(*p.blindDeduction)}};
    }
    parts.push_back(part);
  }
  j["parts"] = parts;
  return j;
}

}  // namespace game::levelkit
