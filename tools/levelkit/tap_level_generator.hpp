// Generating tap boards whose one solution a player reaches by deduction alone.
#pragma once

#include <string>

#include "engine/core/random.hpp"
#include "game/levels/rules/level_type.hpp"
#include "tools/levelkit/board_record.hpp"
#include "tools/levelkit/board_shape.hpp"
#include "tools/levelkit/deduction.hpp"

namespace game::levelkit {

struct TapLevelPlan {
  std::string name;
  int levelNumber = 0;
  int style = 4;
  ShapeRequest shape;
  float clueShare = 0.5f;   // share of clue cells drawn at the start
  float clueFloor = 0.35f;  // the thinning of clues stops at this share of the board
  float onShare = 0.5f;     // share of drawable cells in the solution
  int maxLevel = 2;         // highest deduction rule level the board may need (1 or 2)
  int minPairSteps = 0;     // at least this many pair steps, when any attempt gets there
  int holes = 0;            // not-drawable cells left inside the board
  int bombs = 0;            // off cells next to clues turned into bombs
  engine::Vec3 centre = kBoardCentre;
  int maxClues = 0;           // tutorial boards: at most this many clues (0: any)
  int minSwitches = 0;        // at least this many cells on in the solution
  float minOnShare = 0.0f;    // and at least this share of the drawable cells
  bool needZeroClue = false;  // some clue shows 0 with at least two drawable neighbours
  bool needOffCell = false;   // some drawable cell stays off
  int attempts = 30;
};

struct GeneratedTapLevel {
  LevelType level;
  Deduction deduction;  // of the player's view (bombs look like drawable cells)
  int switches = 0;     // cells on in the solution
  int attemptsUsed = 0;
};

/// Draws an outline, clue cells and a solution, then reveals clues where deduction stalls until it
/// reaches the whole solution, and thins the clues again while it still does. The result has
/// exactly one solution, every drawable cell next to a clue, and needs no rule above
/// `plan.maxLevel`. Bombs are placed on cells the deduction proves off. Throws std::runtime_error
/// when no attempt meets the constraints of the plan (clues, switches).
GeneratedTapLevel GenerateTapLevel(const TapLevelPlan& plan, engine::Random& rng);

}  // namespace game::levelkit
