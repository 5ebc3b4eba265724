/*
 * Maps grid coordinates to a cell's position and turn for each board style, and gives the matching
 * centre-to-centre neighbour distance; styles other than 3 and 6 count as squares.
 */
#include "game/board/cell_geometry.hpp"

namespace game {

CellPlacement PlaceCell(int style, GridPos p) {
  const auto x = static_cast<float>(p.x);
  const auto y = static_cast<float>(p.y);
  switch (style) {
    case 3: {
      // Here x counts rows and y runs along them; cell (0, 1) has an odd sum, so it points down,
      // turned 180.
      const bool pointsUp = (p.x + p.y) % 2 == 0;
      const float rowTop = -x * kTriangleHeight;
      // Centroids sit a third of the height from the base.
      const float z = pointsUp ? rowTop - kTriangleHeight * 2.0f / 3.0f : rowTop - kTriangleHeight / 3.0f;
      return {{y * kTriangleSide / 2.0f, 0, z}, pointsUp ? 0.0f : 180.0f};
    }
    case 6: {
      const float offset = p.y % 2 != 0 ? -kHexWidth / 2.0f : 0.0f;
      return {{x * kHexWidth + offset, 0, -y * kHexRowPitch}, 0.0f};
    }
    default: return {{x * kSquareSide, 0, -y * kSquareSide}, 0.0f};
  }
}

float NeighbourDistance(int style) {
  switch (style) {
    case 3: return kTriangleHeight * 2.0f / 3.0f;
    case 6: return kHexWidth;
    default: return kSquareSide;
  }
}

}  // namespace game
