// The neighbour table of one part: which cells of its list each cell counts around it, worked out
// once when the board is set up, so that the clue count and every board check only read it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/board/rules/grid_rules.hpp"

namespace game {

/// A cell of a part's list as the table sees it: where its name placed it (none: nowhere) and the
/// style whose neighbour rule it follows.
struct PlacedCell {
  std::optional<GridPos> pos;
  int style = 0;
};

class NeighbourTable {
 public:
  NeighbourTable() = default;
  /// Cell i of `cells` lists, in the grid's visiting order, the cells that hold its neighbours'
  /// positions. Where two cells share a position the later one holds it, so the earlier is no
  /// one's neighbour; a cell placed nowhere has none.
  explicit NeighbourTable(std::span<const PlacedCell> cells);

  /// List indices of the neighbours of cell `i`; none for an index outside the table.
  std::span<const std::uint32_t> Of(std::size_t i) const {
    if (i + 1 >= first_.size()) return {};
    return std::span(index_).subspan(first_[i], first_[i + 1] - first_[i]);
  }
  std::size_t size() const { return first_.empty() ? 0 : first_.size() - 1; }

 private:
  std::vector<std::uint32_t> first_;  // cell i's neighbours are index_[first_[i] .. first_[i + 1])
  std::vector<std::uint32_t> index_;
};

}  // namespace game
