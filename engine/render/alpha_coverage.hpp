// AlphaCoverage: where a picture has any opacity, so a draw that samples only clear texels can be left out.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace engine::render {

/// How a texture is sampled, as far as which texels a coordinate may reach.
struct Sampling {
  TextureWrap wrap = TextureWrap::Repeat;
  TextureFilter filter = TextureFilter::Linear;
  bool mipmaps = false;
};

/// A count of the texels with alpha above zero over every rectangle, from a summed-area table.
/// Rows are in texture-coordinate order: row 0 is the picture's bottom (v = 0).
class AlphaCoverage {
 public:
  /// `rgba` as a Texture holds it: rows from the top of the picture down.
  AlphaCoverage(int width, int height, std::span<const std::uint8_t> rgba);

  /// True when no texel the sampler may read for coordinates in [uvMin, uvMax] has any alpha:
  /// the bilinear neighbours at the edges, and with mipmaps every level's footprint, counted
  /// generously (a level's texel is a mean over a block a little wider than its own size on odd sides).
  bool ClearOver(Vec2 uvMin, Vec2 uvMax, const Sampling& s) const;

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  /// Texels with alpha in columns [x0, x1) and rows [y0, y1), any integers: wrapped or clamped.
  std::int64_t Count(std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1, TextureWrap wrap) const;
  /// The same inside the picture.
  std::int64_t CountInside(int x0, int x1, int y0, int y1) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<std::int32_t> sums_;  // (width + 1) x (height + 1)
};

}  // namespace engine::render
