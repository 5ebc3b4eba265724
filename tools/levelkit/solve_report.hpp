// `levelkit solve`: what a level's boards admit, as text for people and JSON for scripts.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tools/levelkit/deduction.hpp"
#include "tools/levelkit/level_file.hpp"
#include "tools/levelkit/stack_cover.hpp"
#include "tools/levelkit/tap_solver.hpp"

namespace game::levelkit {

struct TapPartReport {
  std::string name;
  int style = 0;
  int cells = 0, drawable = 0, clues = 0, bombs = 0, notDrawable = 0;
  SolutionCount count;                 // bombs fixed off
  std::vector<std::string> freeCells;  // drawable cells next to no clue
  Deduction deduction;                 // bombs fixed off
  MinimumSwitches minimum;
  // Bombs looking like drawable cells, when the board has any.
  std::optional<SolutionCount> blindCount;
  std::optional<Deduction> blindDeduction;
};

struct StackReport {
  int drawable = 0;
  int units = 0;
  std::vector<StackPiece> pieces;
  StackCover cover;
  std::vector<std::vector<std::string>> trailNames;  // cell names along each trail, when covered
  int otherPartDrawable = 0;                         // drawable cells of parts after the first: no piece reaches them
};

struct SolveReport {
  std::string file;
  bool container = false;
  std::vector<TapPartReport> parts;  // tap levels
  std::optional<StackReport> stack;  // stack levels
  int moveLimit = 0;                 // hard levels, else 0
  /// One solution by deduction on every part (in the player's view of bombs), a move limit that
  /// leaves room for it, or a coverable stack board.
  bool sound = false;
};

/// Solves every part of `level`, counting up to `limit` solutions.
SolveReport SolveLevel(const LoadedLevel& level, std::uint64_t limit);

std::string FormatSolveText(const SolveReport& report);
nlohmann::json SolveJson(const SolveReport& report);

/// The switches a move limit allows: the one that brings it to 0 fails the level.
inline int AllowedSwitches(int moveLimit) { return moveLimit - 1; }

}  // namespace game::levelkit
