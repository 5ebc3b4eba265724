// Stack levels: where each piece stands, and whether trails can cover every drawable cell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelkit/board_cells.hpp"

namespace game::levelkit {

struct StackPiece {
  engine::Vec3 position{};  // local under level base 0, which is where part 0's cells sit too
  int amount = 0;
  int cell = -1;       // index into part 0's BoardCells of the nearest cell, -1 for none
  float distance = 0;  // from the piece to that cell
};

/// The pieces of `level` (the stack lists of the file the game builds: the container for a
/// multi-part level) standing on `part0`. The game starts a piece on the cell nearest to it in
/// three dimensions, the earlier cell on a tie. Lists shorter than StackObjectPosX throw.
std::vector<StackPiece> PlaceStackPieces(const LevelType& level, const BoardCells& part0);

enum class CoverVerdict { Covered, Impossible, Unknown };

struct StackCover {
  CoverVerdict verdict = CoverVerdict::Unknown;
  std::vector<std::vector<int>> trails;  // per piece, cells from its start, when Covered
  std::string reason;                    // why not, when Impossible or Unknown
};

/// Searches for trails by the stack rules: a piece of N units steps from its start cell through
/// free drawable hexagon neighbours (on any board style) and covers its start and at most N - 1
/// more; trails never cross. Every drawable cell of part 0 must end on a trail and no clue may be
/// left unmet. The search is exact; past `nodeBudget` steps it answers Unknown.
StackCover FindStackCover(const BoardCells& part0, const std::vector<StackPiece>& pieces,
                          std::uint64_t nodeBudget = 5'000'000);

}  // namespace game::levelkit
