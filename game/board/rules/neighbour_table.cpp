/*
 * Builds the table in two passes: the first notes which cell holds each grid position, the second
 * stores the cells' neighbour indices back to back.
 */
#include "game/board/rules/neighbour_table.hpp"

#include <array>

namespace game {

NeighbourTable::NeighbourTable(std::span<const PlacedCell> cells) {
  constexpr std::uint32_t kEmpty = UINT32_MAX;
  std::array<std::array<std::uint32_t, kGridHeight>, kGridWidth> holder;
  for (auto& column : holder) column.fill(kEmpty);
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (const auto& p = cells[i].pos; p && InGrid(*p))
      holder[static_cast<std::size_t>(p->x)][static_cast<std::size_t>(p->y)] = static_cast<std::uint32_t>(i);

  first_.reserve(cells.size() + 1);
  first_.push_back(0);
  for (const PlacedCell& c : cells) {
    if (c.pos && InGrid(*c.pos))
      for (const GridPos n : Neighbours(c.style, *c.pos))
        if (const std::uint32_t h = holder[static_cast<std::size_t>(n.x)][static_cast<std::size_t>(n.y)]; h != kEmpty)
          index_.push_back(h);
    // Runs even for a cell without a position, which gets an empty range and keeps later cells
    // aligned: neighbour counts 2, 0, 3 give 0, 2, 2, 5.
    first_.push_back(static_cast<std::uint32_t>(index_.size()));
  }
}

}  // namespace game
