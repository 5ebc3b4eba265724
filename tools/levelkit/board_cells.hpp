// The cells of one board as the game registers them: parsed coordinates, kinds and the 20 x 30 grid.
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.hpp"
#include "game/board/rules/board_rules.hpp"
#include "game/levels/rules/level_type.hpp"

namespace game::levelkit {

struct BoardCell {
  int index = 0;  // position in the file's lists
  GridPos pos;
  CellKind kind = CellKind::None;  // from BlockType
  bool marked = false;             // BlockSelectedOpenClose == 1
  engine::Vec3 world{};
  /// A plain drawable cell (no bomb).
  bool Plain() const { return kind == CellKind::Drawable; }
  bool Drawable() const { return Switchable(kind); }
  bool Bomb() const { return kind == CellKind::Bomb; }
  bool Clue() const { return kind == CellKind::Clue; }
};

/// The board's cells in file order; a cell whose name does not parse or lies outside the grid is
/// left out, as the game cannot register it. Throws std::runtime_error when a list the board
/// needs is shorter than BlockNumber.
class BoardCells {
 public:
  explicit BoardCells(const LevelType& level);

  int style() const { return style_; }
  const std::vector<BoardCell>& cells() const { return cells_; }
  /// Index into cells() of the cell holding the grid entry at `p` (the later of two cells named
  /// alike), or -1.
  int At(GridPos p) const;
  /// Indexes into cells() of the grid cells next to cell `c` under the board's own style.
  std::vector<int> NeighbourCells(int c) const { return NeighbourCellsAs(style_, c); }
  std::vector<int> NeighbourCellsAs(int style, int c) const;
  /// What clue cell `c` counts around it, as the board set-up counts it.
  ClueCount Count(int c) const;
  /// Whether cell `c` holds its grid entry (no later cell has the same name).
  bool OwnsGridEntry(int c) const { return At(cells_.at(static_cast<std::size_t>(c)).pos) == c; }

 private:
  int style_ = 0;
  std::vector<BoardCell> cells_;
  std::array<std::array<int, kGridHeight>, kGridWidth> grid_{};
};

/// Throws std::runtime_error naming the first list of `level` shorter than BlockNumber (the
/// Active colour lists may be empty).
void RequireCellLists(const LevelType& level);

}  // namespace game::levelkit
