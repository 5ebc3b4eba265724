/*
 * Turns grid positions into world positions, yaw and neighbour spacing; any style other than 3 or
 * 6 is laid out as squares.
 */
#include "game/board/rules/cell_geometry.hpp"

namespace game {

CellPlacement PlaceCell(int style, GridPos p) {
  const auto x = static_cast<float>(p.x);
  const auto y = static_cast<float>(p.y);
  switch (style) {
    // The axes swap here: y steps along world x, so (1,2) lands at x 1, z -0.866 with yaw 180.
    case 3: {
      const bool pointsUp = (p.x + p.y) % 2 == 0;
      return {{y * kTriangleSide / 2.0f, 0, -x * kTriangleHeight}, pointsUp ? 0.0f : 180.0f};
    }
    case 6: {
      const float offset = p.y % 2 != 0 ? -kHexWidth / 2.0f : 0.0f;
      return {{x * kHexWidth + offset, 0, -y * kHexRowPitch}, 0.0f};
    }
    default:
      return {{x * kSquareSide, 0, -y * kSquareSide}, 0.0f};
  }
}

float NeighbourDistance(int style) {
  switch (style) {
    case 3:
      return kTriangleHeight;
    case 6:
      return kHexWidth;
    default:
      return kSquareSide;
  }
}

}  // namespace game
