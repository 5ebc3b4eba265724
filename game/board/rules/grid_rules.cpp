/*
 * Parses cell names into grid positions and lists the cells around a position. The neighbour lists
 * drop positions outside the grid, so a caller can index a grid-sized table with them unchecked.
 * Visiting order matters: the blast list differs from the plain one only for squares, where y - 1
 * comes before y + 1.
 */
#include "game/board/rules/grid_rules.hpp"

namespace game {
namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The caller passes one or two characters, so the value cannot overflow; an empty view would give
// 0.
std::optional<int> Number(std::string_view s) {
  int v = 0;
  for (char c : s) {
    if (!Digit(c)) return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

// Does not check for room in the array, so one list may add at most six cells.
void AddIfInGrid(GridNeighbours& out, int x, int y) {
  if (InGrid({x, y})) out.at[out.count++] = {x, y};
}

}  // namespace

std::optional<GridPos> ParseBlockName(std::string_view name) {
  std::size_t comma = 0;
  switch (name.size()) {
    case 3:
      comma = 1;
      break;
    case 4:
      // "3,12" splits at index 1 and "12,3" at index 2.
      comma = name[1] == ',' ? 1 : 2;
      break;
    case 5:
      comma = 2;
      break;
    default:
      return std::nullopt;
  }
  if (name[comma] != ',') return std::nullopt;
  const auto x = Number(name.substr(0, comma));
  const auto y = Number(name.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return GridPos{*x, *y};
}

GridNeighbours NeighboursInPlace(int style, GridPos p) {
  GridNeighbours out;
  const int x = p.x, y = p.y;
  switch (style) {
    case 3:
      AddIfInGrid(out, (x + y) % 2 == 0 ? x + 1 : x - 1, y);
      AddIfInGrid(out, x, y - 1);
      AddIfInGrid(out, x, y + 1);
      break;
    case 4:
      AddIfInGrid(out, x + 1, y);
      AddIfInGrid(out, x - 1, y);
      AddIfInGrid(out, x, y + 1);
      AddIfInGrid(out, x, y - 1);
      break;
    case 6:
      AddIfInGrid(out, x - 1, y);
      AddIfInGrid(out, x + 1, y);
      // Odd rows sit half a cell toward lower x, so (5,3) touches (4,2) and (5,2), while (5,4)
      // touches (5,3) and (6,3).
      if (y % 2 != 0) {
        AddIfInGrid(out, x - 1, y - 1);
        AddIfInGrid(out, x, y - 1);
        AddIfInGrid(out, x - 1, y + 1);
        AddIfInGrid(out, x, y + 1);
      } else {
        AddIfInGrid(out, x, y - 1);
        AddIfInGrid(out, x + 1, y - 1);
        AddIfInGrid(out, x, y + 1);
        AddIfInGrid(out, x + 1, y + 1);
      }
      break;
    default:
      break;
  }
  return out;
}

std::vector<GridPos> Neighbours(int style, GridPos p) {
  const GridNeighbours n = NeighboursInPlace(style, p);
  return {n.begin(), n.end()};
}

std::vector<GridPos> BlastNeighbours(int style, GridPos p) {
  if (style != 4) return Neighbours(style, p);
  GridNeighbours out;
  AddIfInGrid(out, p.x + 1, p.y);
  AddIfInGrid(out, p.x - 1, p.y);
  AddIfInGrid(out, p.x, p.y - 1);
  AddIfInGrid(out, p.x, p.y + 1);
  return {out.begin(), out.end()};
}

}  // namespace game
