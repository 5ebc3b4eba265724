// Drawing boards as text, one character per cell.
#include "tools/levelkit/board_picture.hpp"

#include <algorithm>
#include <vector>

#include "tools/levelkit/board_cells.hpp"

namespace game::levelkit {
namespace {

// The switch has no default, so a kind outside the enumeration falls through to the same '?' as
// None.
char Glyph(const BoardCells& cells, int c, bool solution) {
  const BoardCell& cell = cells.cells().at(static_cast<std::size_t>(c));
  switch (cell.kind) {
    case CellKind::Drawable:
      return solution && cell.marked ? '*' : '#';
    case CellKind::NotDrawable:
      return '.';
    case CellKind::Clue:
      // Capped at 9 so that the clue stays one character and the columns keep their width.
      return static_cast<char>('0' + std::min(cells.Count(c).number, 9));
    case CellKind::Bomb:
      return 'B';
    case CellKind::None:
      break;
  }
  return '?';
}

// Rows grow on demand and are padded with spaces, so cells may arrive in any order and a gap on
// the left keeps its width.
void Put(std::vector<std::string>& rows, int row, int col, char c) {
  auto& line = rows.at(static_cast<std::size_t>(row));
  if (static_cast<int>(line.size()) <= col) line.resize(static_cast<std::size_t>(col) + 1, ' ');
  line[static_cast<std::size_t>(col)] = c;
}

}  // namespace

std::string DrawBoard(const LevelType& board, bool solution, const std::map<int, char>& overlay) {
  const BoardCells cells(board);
  const auto& list = cells.cells();
  if (list.empty()) return "(no cells)\n";
  int minX = kGridWidth, maxX = -1, minY = kGridHeight, maxY = -1;
  for (const auto& c : list) {
    minX = std::min(minX, c.pos.x);
    maxX = std::max(maxX, c.pos.x);
    minY = std::min(minY, c.pos.y);
    maxY = std::max(maxY, c.pos.y);
  }
  const bool triangles = board.LevelStyleNumber == 3;
  // The picture is cropped to the occupied box. On triangles a text row is a grid x, so cells with
  // x from 4 to 6 give three rows.
  std::vector<std::string> rows(static_cast<std::size_t>(triangles ? maxX - minX + 1 : maxY - minY + 1));
  for (std::size_t i = 0; i < list.size(); ++i) {
    const int c = static_cast<int>(i);
    // Of two cells named alike only the later is drawn; the earlier would land on the same spot.
    if (!cells.OwnsGridEntry(c)) continue;
    const BoardCell& cell = list[i];
    // Looked up by cell.index, not by i: the two drift apart once a cell has been left out of the
    // list.
    const auto marked = overlay.find(cell.index);
    const char glyph = marked != overlay.end() ? marked->second : Glyph(cells, c, solution);
    // Cropped offsets place the characters, while the parity tests below use the uncropped
    // position. Cropping by an odd amount would otherwise swap up and down triangles, or shift the
    // wrong hexagon rows.
    const int dx = cell.pos.x - minX, dy = cell.pos.y - minY;
    if (triangles) {
      // Neighbours along a strip share an edge character: /1\#/ reads as up, down, up.
      const bool up = (cell.pos.x + cell.pos.y) % 2 == 0;
      Put(rows, dx, 2 * dy, up ? '/' : '\\');
      Put(rows, dx, 2 * dy + 1, glyph);
      Put(rows, dx, 2 * dy + 2, up ? '\\' : '/');
    } else if (board.LevelStyleNumber == 6) {
      // Odd rows sit half a cell toward lower x.
      Put(rows, dy, 2 * dx + (cell.pos.y % 2 != 0 ? 0 : 1), glyph);
    } else {
      Put(rows, dy, 2 * dx, glyph);
    }
  }
  std::string out;
  for (const auto& row : rows) out += row + "\n";
  return out;
}

}  // namespace game::levelkit
