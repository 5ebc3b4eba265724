// Light: a directional light shining along its object's forward axis (+z).
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/shown.hpp"

namespace engine::render {

/// The renderer lights the scene with the first active, enabled Light it meets in hierarchy order.
class Light : public Component {
 public:
  Light() = default;
  Light(const Color& c, float i) : color(c), intensity(i) {}

  Shown<Color> color = Color::White();
  Shown<float> intensity = 0.8f;
};

}  // namespace engine::render
