// A tap board as a puzzle: on/off unknowns for the drawable cells and one exact sum per clue.
#pragma once

#include <vector>

#include "tools/levelkit/board_cells.hpp"

namespace game::levelkit {

/// How bombs enter the puzzle. The game derives clue numbers without bombs and a switched-on bomb
/// ends the level, so a bomb is always off in a win; but apart from the first bomb level, where
/// they pulse, bombs look like any drawable cell, so a player who cannot see them must prove them
/// off like any other cell.
enum class BombView {
  KnownOff,      // bombs are not unknowns (they are fixed off)
  LookDrawable,  // bombs are unknowns like drawable cells
};

struct TapBoard {
  int style = 0;
  std::vector<int> cellOfVar;                // unknown -> index into BoardCells::cells()
  std::vector<std::vector<int>> cluesOfVar;  // unknown -> clues it is next to
  std::vector<std::vector<int>> varsOfClue;  // clue -> unknowns next to it (grid order)
  std::vector<int> clueNumber;               // clue -> the number it shows
  std::vector<int> cellOfClue;               // clue -> index into BoardCells::cells()
  std::vector<bool> intended;                // unknown -> the file's solution mark (bombs: off)
  std::vector<int> freeVars;                 // unknowns next to no clue: either state satisfies

  int VarCount() const { return static_cast<int>(cellOfVar.size()); }
  int ClueCount() const { return static_cast<int>(varsOfClue.size()); }
};

/// Unknowns are the drawable cells that hold their grid entry (a cell shadowed by a later one of
/// the same name is counted by no clue, so its state never matters). Every clue cell of the list
/// is a sum, also a shadowed one, since the board check still tests it; clues next to no unknown
/// are left out (they show 0 and are always satisfied).
TapBoard BuildTapBoard(const BoardCells& cells, BombView bombs);

}  // namespace game::levelkit
