// RenderSettings: scene-wide lighting values that belong to no single object (the ambient light).
#pragma once

#include "engine/core/math.hpp"

namespace engine::render {

/// Ambient light is a hemisphere: surfaces facing up take `ambientSky`, facing down `ambientGround`,
/// blended by the normal's y. Set both alike for a flat ambient colour.
struct RenderSettings {
  Color ambientSky{0.32f, 0.33f, 0.36f, 1};
  Color ambientGround{0.16f, 0.16f, 0.18f, 1};
};

}  // namespace engine::render
