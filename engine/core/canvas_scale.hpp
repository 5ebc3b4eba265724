// How interface units map to screen pixels: a pure rule, shared by the canvas and by anything
// that lays the world out around the interface (the board framing, the level tool).
#pragma once

#include "engine/core/math.hpp"

namespace engine::ui {

enum class ScaleMode {
  ConstantPixelSize,   // one canvas unit is `constantScale` pixels
  MatchWidthOrHeight,  // log-space blend of the width and height ratios by `matchWidthOrHeight`
  Expand,              // the whole reference rectangle fits; the canvas grows along the other axis
};

/// How canvas units map to pixels. Expand is the default: on a wide desktop window a portrait
/// layout keeps its proportions and stays entirely visible (the canvas gets wider than the
/// reference, so centred panels stay centred and stretched backgrounds fill the extra width),
/// and on a phone-shaped window it is the reference layout scaled.
struct CanvasScaler {
  Vec2 referenceResolution{1080, 1920};
  ScaleMode mode = ScaleMode::Expand;
  float matchWidthOrHeight = 0.5f;  // 0: width decides, 1: height decides
  float constantScale = 1;
};

/// Pixels per canvas unit on a screen of that size; 0 when the screen or the reference has no area.
float ScaleFactor(const CanvasScaler& scaler, Vec2 screenSize);

}  // namespace engine::ui
