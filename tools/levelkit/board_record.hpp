// Turning a drafted board (coordinates, kinds, solution marks) into a level file record.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "game/board/rules/grid_rules.hpp"
#include "game/levels/rules/level_type.hpp"

namespace game::levelkit {

struct DraftCell {
  GridPos pos;
  int type = 1;  // BlockType
  int mark = 0;  // BlockSelectedOpenClose
};

/// Where the middle of a generated board sits: the tutorial camera looks about there.
inline constexpr engine::Vec3 kBoardCentre{8.5f, 0.0f, -9.0f};

/// A board record: each cell at PlaceCell's position and yaw, the whole board moved so that the
/// middle of its extent sits at `centre` (moved by whole eighths, so positions stay short), with a
/// soft colour gradient. Cells keep the draft's order.
LevelType MakeBoardRecord(const std::string& name, int levelNumber, int style, const std::vector<DraftCell>& cells,
                          engine::Vec3 centre, engine::Random& rng);

/// The record with just the members the puzzle reads (names, kinds, marks; positions at zero),
/// for checking drafts quickly.
LevelType MakePuzzleRecord(int style, const std::vector<DraftCell>& cells);

/// `v` rounded to a whole eighth: board offsets stay short in the file and exact in floats.
float ToEighths(float v);

/// The world extent (x and z) of a record's cells.
struct Extent {
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
};
Extent BoardExtent(const LevelType& level);

}  // namespace game::levelkit
