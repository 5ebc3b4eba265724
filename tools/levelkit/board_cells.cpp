// Registering a board's cells the way the board set-up does.
#include "tools/levelkit/board_cells.hpp"

#include <stdexcept>
#include <string>

namespace game::levelkit {
namespace {

// Turns a level record's parallel lists into a vector of cells plus a grid that maps a coordinate
// to a position in that vector. The constructor checks the list lengths first, then parses names
// and fills both structures in one pass; lookups, neighbour queries and clue counts only read them
// afterwards. The cell numbers passed between these methods are positions in cells_, which fall
// behind file positions once a cell is skipped.
template <class List>
void RequireLength(const char* member, const List& list, int blockNumber) {
  if (static_cast<long long>(list.size()) < blockNumber) {
    throw std::runtime_error(std::string(member) + " holds " + std::to_string(list.size()) +
                             " entries, BlockNumber is " + std::to_string(blockNumber));
  }
}

}  // namespace

void RequireCellLists(const LevelType& level) {
  const int n = level.BlockNumber;
  if (n < 0) throw std::runtime_error("BlockNumber is negative");
  RequireLength("BlockName", level.BlockName, n);
  RequireLength("BlockX", level.BlockX, n);
  RequireLength("BlockY", level.BlockY, n);
  RequireLength("BlockZ", level.BlockZ, n);
  RequireLength("BlockType", level.BlockType, n);
  RequireLength("BlockSelectedOpenClose", level.BlockSelectedOpenClose, n);
}

BoardCells::BoardCells(const LevelType& level) : style_(level.LevelStyleNumber) {
  RequireCellLists(level);
  // -1 marks an empty entry, because 0 is a valid position in cells_.
  for (auto& column : grid_) column.fill(-1);
  for (int k = 0; k < level.BlockNumber; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const auto pos = ParseBlockName(level.BlockName.at(i));
    // If entry 1 of three is skipped here, entry 2 keeps index 2 but is stored at cells_[1].
    if (!pos || !InGrid(*pos)) continue;
    BoardCell cell;
    cell.index = k;
    cell.pos = *pos;
    cell.kind = CellKindOf(level.BlockType.at(i));
    cell.marked = level.BlockSelectedOpenClose.at(i) == 1;
    cell.world = {level.BlockX.at(i), level.BlockY.at(i), level.BlockZ.at(i)};
    // The size before the push is the position the new cell is about to get, so this line must
    // stay ahead of push_back.
    grid_.at(static_cast<std::size_t>(pos->x)).at(static_cast<std::size_t>(pos->y)) = static_cast<int>(cells_.size());
    cells_.push_back(cell);
  }
}

int BoardCells::At(GridPos p) const {
  if (!InGrid(p)) return -1;
  return grid_.at(static_cast<std::size_t>(p.x)).at(static_cast<std::size_t>(p.y));
}

ClueCount BoardCells::Count(int c) const {
  ClueCount count;
  for (const int n : NeighbourCells(c)) {
    const BoardCell& other = cells_.at(static_cast<std::size_t>(n));
    CountNeighbour(count, other.kind, other.marked);
  }
  return count;
}

std::vector<int> BoardCells::NeighbourCellsAs(int style, int c) const {
  std::vector<int> out;
  for (const GridPos n : Neighbours(style, cells_.at(static_cast<std::size_t>(c)).pos)) {
    const int other = At(n);
    if (other >= 0) out.push_back(other);
  }
  return out;
}

}  // namespace game::levelkit
