// Exact search over a tap board: how many solutions it has and the fewest switches a win needs.
#pragma once

#include <cstdint>
#include <optional>

#include "tools/levelkit/tap_board.hpp"

namespace game::levelkit {

struct SolutionCount {
  std::uint64_t count = 0;  // at most the limit asked for
  bool reachedLimit = false;
  bool gaveUp = false;  // the node budget ran out; count is then a lower bound
};

/// Counts the on/off assignments of the unknowns that meet every clue, up to `limit` (>= 1).
/// Single-clue propagation, then branching; after every branch the open unknowns split into
/// independent groups (no clue joins them) whose counts multiply, so a board of many separate
/// regions costs their sum, not their product.
SolutionCount CountSolutions(const TapBoard& board, std::uint64_t limit, std::uint64_t nodeBudget = 50'000'000);

struct MinimumSwitches {
  std::optional<int> switches;  // none: no solution, or the budget ran out
  bool gaveUp = false;
};

/// The fewest unknowns on over all solutions: the switches a win takes from the empty board.
MinimumSwitches FindMinimumSwitches(const TapBoard& board, std::uint64_t nodeBudget = 20'000'000);

}  // namespace game::levelkit
