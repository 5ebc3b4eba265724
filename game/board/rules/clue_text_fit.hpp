// Where a clue's number may draw on a triangle cell so that it stays on the cell's top.
#pragma once

#include <algorithm>
#include <cmath>

namespace game {

/// The pulse of a satisfied clue's number ("0"), over its resting scale.
inline constexpr float kCluePulseScale = 1.3f;

/// A text's ink in cell units around the point the text is centred on: x to the text's right,
/// y up the text.
struct InkBox {
  float left = 0, bottom = 0, right = 0, top = 0;
};

/// The radius of the circle inside a triangle cell's top that the number may use: the triangle's
/// own inner circle (side 1) less the gap between cells and half the rounded rim, so that ink
/// reaches at most halfway down the rim.
inline constexpr float kTriangleInkRadius = 0.28867513f - 0.03f - 0.04f;

/// Whether ink centred on a triangle's centre lies on its top. The number stands upright on the
/// screen on triangles that point up and on those that point down, so the ink must fit the part
/// both share: a hexagon with flat sides above and below, kTriangleInkRadius from the centre.
inline bool InkFitsTriangle(const InkBox& ink) {
  const float r = kTriangleInkRadius;
  const float half = std::max(std::abs(ink.left), std::abs(ink.right));
  const float reach = std::max(std::abs(ink.bottom), std::abs(ink.top));
  // A slanted side: at height y from the centre a triangle is (2r - |y|) / sqrt(3) wide each way.
  return reach <= r && half <= (2 * r - reach) / 1.7320508f;
}

}  // namespace game
