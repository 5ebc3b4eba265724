// How cells and grid styles are named in messages about level files.
#pragma once

#include <string>

#include "game/board/rules/grid_rules.hpp"

namespace game {

/// "x,y", the cell's name in a level file.
inline std::string CellName(GridPos p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

inline std::string StyleWord(int style) {
  switch (style) {
    case 3:
      return "triangles";
    case 4:
      return "squares";
    case 6:
      return "hexagons";
    default:
      return "style " + std::to_string(style);
  }
}

}  // namespace game
