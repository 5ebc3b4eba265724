// ColumnSweep: walks one part's grid column by column, acting on its cells, pausing after each column.
#pragma once

#include <functional>

#include "engine/time/routine.hpp"

namespace game {

class Block;
class M_Input;

/// What a sweep does after a column in which it acted on at least one cell.
struct ColumnPause {
  const char* sound = nullptr;  // an effect name, or none
  float seconds = 0;
};

/// For y = 0 ... 29, calls `act` on every cell of part `part` in grid row x = 0 ... 19 with that
/// y; `act` tells whether it acted. A column where it acted on something is followed by the pause;
/// other columns take no time. Runs inside a routine of the board controller, which outlives it;
/// the grid is looked up anew for every column.
engine::Routine ColumnSweep(const M_Input& input, int part, std::function<bool(Block&)> act, ColumnPause pause);

}  // namespace game
