// Which texels a sampler may read for a window of coordinates, and whether any of them has alpha.
#include "engine/render/alpha_coverage.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;
using namespace engine::render;

namespace {

/// A 16 x 2 picture, clear but for the texels at `opaque` in both rows.
AlphaCoverage Strip(std::initializer_list<int> opaque, int width = 16) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * 2 * 4, 255);
  for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 0;
  for (int x : opaque)
    for (int y = 0; y < 2; ++y) px[static_cast<std::size_t>((y * width + x) * 4 + 3)] = 1;
  return AlphaCoverage(width, 2, px);
}

}  // namespace

TEST(AlphaCoverage, AWindowIsClearOnlyWhenNoTexelTheSamplerReachesHasAlpha) {
  const AlphaCoverage one = Strip({12});  // texel 12 spans u 0.75 .. 0.8125
  struct Case {
    float u0, u1;
    Sampling s;
    bool clear;
  } cases[] = {
      {0.0f, 0.70f, {TextureWrap::Clamp, TextureFilter::Linear, false}, true},
      // Bilinear: a coordinate half a texel short of texel 12's centre already mixes it in.
      {0.0f, 0.74f, {TextureWrap::Clamp, TextureFilter::Linear, false}, false},
      {0.0f, 0.74f, {TextureWrap::Clamp, TextureFilter::Nearest, false}, true},
      {0.0f, 0.75f, {TextureWrap::Clamp, TextureFilter::Nearest, false}, false},
      {0.80f, 0.90f, {TextureWrap::Clamp, TextureFilter::Nearest, false}, false},
      {0.82f, 1.00f, {TextureWrap::Clamp, TextureFilter::Nearest, false}, true},
      // Beyond the edge a clamped sampler reads the edge texel, a repeating one goes round.
      {1.5f, 2.5f, {TextureWrap::Clamp, TextureFilter::Linear, false}, true},
      {1.0f, 1.5f, {TextureWrap::Repeat, TextureFilter::Linear, false}, true},
      {1.0f, 1.79f, {TextureWrap::Repeat, TextureFilter::Linear, false}, false},
      {-0.25f, 0.2f, {TextureWrap::Repeat, TextureFilter::Linear, false}, false},
      {-3.0f, 3.0f, {TextureWrap::Repeat, TextureFilter::Nearest, false}, false},
      // A coarser level averages texel 12 with its neighbours: a window clear at full size is not.
      {0.0f, 0.70f, {TextureWrap::Clamp, TextureFilter::Linear, true}, false},
      {0.0f, 0.25f, {TextureWrap::Clamp, TextureFilter::Linear, true}, false},  // the 1 x 1 level
  };
  for (const Case& c : cases)
    EXPECT_EQ(one.ClearOver({c.u0, 0}, {c.u1, 1}, c.s), c.clear)
        << "u " << c.u0 << " .. " << c.u1 << " filter " << static_cast<int>(c.s.filter) << " wrap "
        << static_cast<int>(c.s.wrap) << " mipmaps " << c.s.mipmaps;
}

TEST(AlphaCoverage, AClearPictureIsClearEverywhereAndAWrongSizeIsRefused) {
  const AlphaCoverage none = Strip({}, 5);
  for (bool mipmaps : {false, true})
    EXPECT_TRUE(none.ClearOver({-7, -7}, {9, 9}, {TextureWrap::Repeat, TextureFilter::Linear, mipmaps}));
  // Not a number or far out: the whole picture is counted, never an overflow.
  const AlphaCoverage edge = Strip({4}, 5);
  EXPECT_FALSE(edge.ClearOver({std::numeric_limits<float>::quiet_NaN(), 0}, {0.1f, 1}, {}));
  EXPECT_FALSE(edge.ClearOver({-1e30f, 0}, {0.1f, 1}, {TextureWrap::Clamp, TextureFilter::Nearest, false}));
  EXPECT_THROW(AlphaCoverage(2, 2, std::vector<std::uint8_t>(15)), std::invalid_argument);
}
