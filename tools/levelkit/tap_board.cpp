// Building the unknowns and sums of a tap board from its cells.
#include "tools/levelkit/tap_board.hpp"

namespace game::levelkit {

// Turns a board into numbered unknowns and clue sums. The first pass gives each unknown its
// number, the second uses these numbers to list the unknowns around each clue, and the last
// collects the unknowns that no clue lists, so the passes cannot change places. Shadowed cells,
// and bombs under KnownOff, keep -1 and drop out of the sums.
TapBoard BuildTapBoard(const BoardCells& cells, BombView bombs) {
  TapBoard board;
  board.style = cells.style();
  const auto& list = cells.cells();
  std::vector<int> varOfCell(list.size(), -1);
  for (std::size_t c = 0; c < list.size(); ++c) {
    const BoardCell& cell = list[c];
    const bool unknown = cell.Plain() || (cell.Bomb() && bombs == BombView::LookDrawable);
    if (!unknown || !cells.OwnsGridEntry(static_cast<int>(c))) continue;
    varOfCell[c] = board.VarCount();
    board.cellOfVar.push_back(static_cast<int>(c));
    board.intended.push_back(cell.Plain() && cell.marked);
  }
  board.cluesOfVar.resize(board.cellOfVar.size());
  for (std::size_t c = 0; c < list.size(); ++c) {
    if (!list[c].Clue()) continue;
    std::vector<int> vars;
    const int number = cells.Count(static_cast<int>(c)).number;
    for (const int n : cells.NeighbourCells(static_cast<int>(c))) {
      if (varOfCell.at(static_cast<std::size_t>(n)) >= 0) vars.push_back(varOfCell[static_cast<std::size_t>(n)]);
    }
    if (vars.empty()) continue;
    // Taken before varsOfClue grows, since ClueCount() is its size and so the index this clue is
    // about to get.
    const int clue = board.ClueCount();
    for (const int v : vars) board.cluesOfVar.at(static_cast<std::size_t>(v)).push_back(clue);
    board.varsOfClue.push_back(std::move(vars));
    board.clueNumber.push_back(number);
    board.cellOfClue.push_back(static_cast<int>(c));
  }
  for (int v = 0; v < board.VarCount(); ++v) {
    if (board.cluesOfVar[static_cast<std::size_t>(v)].empty()) board.freeVars.push_back(v);
  }
  return board;
}

}  // namespace game::levelkit
