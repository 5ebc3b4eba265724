// Generating stack levels: a hexagon board cut into trails, one stack piece at the start of each.
#pragma once

#include <string>

#include "engine/core/random.hpp"
#include "game/levels/rules/level_type.hpp"
#include "tools/levelkit/board_record.hpp"
#include "tools/levelkit/board_shape.hpp"

namespace game::levelkit {

struct StackLevelPlan {
  std::string name;
  int levelNumber = 0;
  ShapeRequest shape;
  int holes = 0;     // not-drawable cells inside the board
  int minTrail = 2;  // units per piece
  int maxTrail = 6;
  engine::Vec3 centre = kBoardCentre;
  int attempts = 200;
};

/// A hexagon board of drawable cells (and `holes` not-drawable ones, never cutting the board in
/// two) covered exactly by trails; each piece stands at one end of its trail and carries its
/// length. The trails found are checked with the cover search. Throws std::runtime_error when no
/// attempt cuts the board into trails of the allowed lengths.
LevelType GenerateStackLevel(const StackLevelPlan& plan, engine::Random& rng);

}  // namespace game::levelkit
