// Text pictures of boards for `levelkit show`: squares in rows, hexagon rows offset, triangles as /\.
#pragma once

#include <map>
#include <string>

#include "game/levels/rules/level_type.hpp"

namespace game::levelkit {

/// One character per cell: the clue number (as the game derives it), `#` drawable, `.` not
/// drawable, `B` bomb, `?` no kind; with `solution`, `*` on drawable cells of the solution.
/// `overlay` replaces the character of cells by file index (stack pieces and trails). Grid y
/// runs down the picture as it runs down the screen; on triangles, rows are the strips (grid x).
std::string DrawBoard(const LevelType& board, bool solution, const std::map<int, char>& overlay = {});

}  // namespace game::levelkit
