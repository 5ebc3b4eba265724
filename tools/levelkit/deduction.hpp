// How far a player gets by reasoning alone, and how hard the reasoning is.
#pragma once

#include <vector>

#include "tools/levelkit/tap_board.hpp"

namespace game::levelkit {

/// Rule levels, the way a player meets them:
///   1  one clue at a time: a clue needing 0 more turns its open neighbours off; a clue needing
///      as many as it has open neighbours turns them all on.
///   2  two clues that share open neighbours: from the bounds each clue puts on the shared cells,
///      the cells only one of them sees may all be on or all off (this covers the subset rule:
///      a clue whose open cells lie inside another's leaves the difference to the other's need).
///   3  anything more: the board is "not by deduction".
struct Deduction {
  bool complete = false;       // every unknown settled
  bool contradiction = false;  // the clues cannot all be met
  int level = 0;               // highest rule level used; 3 when not complete
  int pairSteps = 0;           // times the single-clue rules stalled and one pair of clues went on
  int settledByPairs = 0;      // unknowns a pair rule settled directly
  std::vector<int> values;     // per unknown: -1 open, 0 off, 1 on
};

/// Runs the rules up to `maxLevel` (1 or 2), always preferring single-clue steps: a pair is
/// used only when no single clue tells anything, and then one pair at a time, so pairSteps
/// counts how often a player has to look at two clues together.
Deduction Deduce(const TapBoard& board, int maxLevel = 2);

}  // namespace game::levelkit
