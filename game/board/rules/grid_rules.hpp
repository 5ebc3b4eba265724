// The board grid: cell-name parsing and the neighbour rules of the triangle, square and hexagon grids.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int kGridWidth = 20;   // x: 0..19
inline constexpr int kGridHeight = 30;  // y: 0..29

struct GridPos {
  int x = 0;
  int y = 0;
  friend bool operator==(const GridPos&, const GridPos&) = default;
};

inline bool InGrid(GridPos p) { return p.x >= 0 && p.x < kGridWidth && p.y >= 0 && p.y < kGridHeight; }

/// "d,d", "d,dd", "dd,d" or "dd,dd" (decimal digits). Anything else: none. The result may still
/// lie outside the grid (x 20..99).
std::optional<GridPos> ParseBlockName(std::string_view name);

/// The neighbours of `p` on a board of `style` (3, 4 or 6), in the order the clue count and the
/// board check visit them, leaving out positions outside the grid. Any other style: none.
///   3: (x+1,y) when x+y is even, else (x-1,y); then (x,y-1), (x,y+1)
///   4: (x+1,y), (x-1,y), (x,y+1), (x,y-1)
///   6: (x-1,y), (x+1,y); odd y: (x-1,y-1), (x,y-1), (x-1,y+1), (x,y+1);
///                        even y: (x,y-1), (x+1,y-1), (x,y+1), (x+1,y+1)
std::vector<GridPos> Neighbours(int style, GridPos p);

/// The same, held in place (no cell has more than six): for loops over every cell of a board.
struct GridNeighbours {
  std::array<GridPos, 6> at{};
  std::size_t count = 0;
  const GridPos* begin() const { return at.data(); }
  const GridPos* end() const { return at.data() + count; }
  std::size_t size() const { return count; }
};
GridNeighbours NeighboursInPlace(int style, GridPos p);

/// The same sets in the order a bomb's blast visits them (squares: (x+1,y), (x-1,y), (x,y-1), (x,y+1)).
std::vector<GridPos> BlastNeighbours(int style, GridPos p);

}  // namespace game
