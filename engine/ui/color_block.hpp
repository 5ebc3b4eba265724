// ColorBlock: the tints a selectable gives its target graphic in each of its states.
#pragma once

#include "engine/core/math.hpp"

namespace engine::ui {

/// The tint is the state's colour times colorMultiplier, multiplied into the target graphic's
/// own colour, and reached over fadeDuration seconds of real time.
struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
  Color pressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
  Color selectedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
  Color disabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

}  // namespace engine::ui
