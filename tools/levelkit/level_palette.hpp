// Colours for generated boards: soft back-panel gradients per level and vivid stack pieces.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/random.hpp"

namespace game::levelkit {

struct Rgb8 {
  int r = 0, g = 0, b = 0;
};

/// A channel 0..255 as written to a level file: the middle of its step, to four places, so the
/// game's truncating quantiser (channel * 255) reads back exactly `k`.
float FileChannel(int k);

struct CellColours {
  std::vector<float> r, g, b;     // back panels
  std::vector<float> ra, ga, ba;  // hand-set active colours (deeper tones of the same gradient)
};

/// A gradient between two soft colours across the board, in one of eight directions.
CellColours PaintBoard(const std::vector<engine::Vec3>& world, engine::Random& rng);

/// Distinct vivid colours for `count` stack pieces.
std::vector<Rgb8> PieceColours(int count, engine::Random& rng);

}  // namespace game::levelkit
