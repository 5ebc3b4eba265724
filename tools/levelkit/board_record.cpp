// Drafted boards to level records: placement, centring and colours.
#include "tools/levelkit/board_record.hpp"

#include <algorithm>
#include <cmath>

#include "game/board/rules/cell_geometry.hpp"
#include "game/board/rules/cell_names.hpp"
#include "tools/levelkit/level_palette.hpp"

namespace game::levelkit {

// lround takes halves away from zero: 1.3 becomes 10.4 eighths, is rounded to 10 and comes back as
// 1.25.
float ToEighths(float v) { return static_cast<float>(std::lround(v * 8.0f)) / 8.0f; }

LevelType MakePuzzleRecord(int style, const std::vector<DraftCell>& cells) {
  LevelType level{};
  level.LevelStyleNumber = style;
  level.BlockNumber = static_cast<int>(cells.size());
  for (const DraftCell& c : cells) {
    level.BlockName.push_back(CellName(c.pos));
    level.BlockType.push_back(c.type);
    level.BlockSelectedOpenClose.push_back(c.mark);
  }
  // Filled to full length here because MakeBoardRecord later writes the positions by index with
  // at().
  level.BlockX.assign(cells.size(), 0.0f);
  level.BlockY.assign(cells.size(), 0.0f);
  level.BlockZ.assign(cells.size(), 0.0f);
  return level;
}

// Starts from the puzzle record, then adds rotations, the centred positions and the colours. The
// order of `cells` carries through each list, so index i means the same cell in all of them.
LevelType MakeBoardRecord(const std::string& name, int levelNumber, int style, const std::vector<DraftCell>& cells,
                          engine::Vec3 centre, engine::Random& rng) {
  LevelType level = MakePuzzleRecord(style, cells);
  level.LevelName = name;
  level.LevelNumber = levelNumber;
  std::vector<engine::Vec3> world;
  for (const DraftCell& c : cells) {
    const CellPlacement placed = PlaceCell(style, c.pos);
    world.push_back(placed.position);
    level.BlockRotation.push_back(placed.yaw);
  }
  // An empty draft has no extent: minmax_element would return end iterators, which must not be
  // dereferenced.
  if (!world.empty()) {
    const auto [minX, maxX] =
        std::minmax_element(world.begin(), world.end(), [](auto& a, auto& b) { return a.x < b.x; });
    const auto [minZ, maxZ] =
        std::minmax_element(world.begin(), world.end(), [](auto& a, auto& b) { return a.z < b.z; });
    // The shift is rounded, not the single positions, so the spacing between cells is kept and the
    // middle lands within a sixteenth of `centre`. An extent from 0 to 5.3 around 8.5 needs 5.85
    // and moves by 5.875.
    const float dx = ToEighths(centre.x - (minX->x + maxX->x) / 2.0f);
    const float dz = ToEighths(centre.z - (minZ->z + maxZ->z) / 2.0f);
    for (auto& p : world) p += engine::Vec3{dx, centre.y, dz};
  }
  for (std::size_t i = 0; i < world.size(); ++i) {
    level.BlockX.at(i) = world[i].x;
    level.BlockY.at(i) = world[i].y;
    level.BlockZ.at(i) = world[i].z;
  }
  // Painted after the move, so the colours are worked out from the final positions.
  const CellColours colours = PaintBoard(world, rng);
  level.BlockR = colours.r;
  level.BlockG = colours.g;
  level.BlockB = colours.b;
  level.BlockRActive = colours.ra;
  level.BlockGActive = colours.ga;
  level.BlockBActive = colours.ba;
  return level;
}

Extent BoardExtent(const LevelType& level) {
  Extent e;
  // A negative BlockNumber is raised to 0 before the cast, which would turn it into a huge count.
  // The shorter coordinate list then limits the loop.
  const std::size_t n =
      std::min({static_cast<std::size_t>(std::max(level.BlockNumber, 0)), level.BlockX.size(), level.BlockZ.size()});
  for (std::size_t i = 0; i < n; ++i) {
    const float x = level.BlockX[i], z = level.BlockZ[i];
    // The first cell sets all four bounds; starting from the zero defaults would pull the origin
    // into the extent. With no cells the zeros remain.
    if (i == 0) {
      e = {x, x, z, z};
      continue;
    }
    e.minX = std::min(e.minX, x);
    e.maxX = std::max(e.maxX, x);
    e.minZ = std::min(e.minZ, z);
    e.maxZ = std::max(e.maxZ, z);
  }
  return e;
}

}  // namespace game::levelkit
