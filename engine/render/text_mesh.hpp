// TextMesh: text drawn in the world, in its object's x-y plane facing -z, like a sprite.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/shown.hpp"
#include "engine/render/material.hpp"
#include "engine/render/text_rasterizer.hpp"
#include "engine/render/ui_draw_list.hpp"

namespace engine::render {

/// The text is rasterised once per (string, size, weight, alignment) and reused, so text that
/// changes every frame costs a raster each frame; identical strings share one picture and are
/// drawn together.
///
/// Size: one em of the font is fontSize * characterSize / 100 world units (100 pixels per unit,
/// as sprites); fontSize also sets the raster's sharpness.
class TextMesh : public Component {
 public:
  TextMesh() = default;
  explicit TextMesh(std::string t) : text(std::move(t)) {}

  // Drawn fields: assigning a new value bumps the change stamp.
  Shown<std::string> text;
  Shown<int> fontSize = 64;
  Shown<float> characterSize = 1.0f;
  Shown<Color> color = Color::White();
  Shown<bool> bold = false;
  /// Where the object's origin sits on the text block.
  Shown<TextAlign> anchor = TextAlign::Center;
  /// How the lines of a block line up with each other.
  Shown<HorizontalAlign> alignment = HorizontalAlign::Center;
  Shown<RenderMode> mode = RenderMode::Transparent;
  Shown<int> sortingOrder = 0;

  float worldUnitsPerPixel() const { return characterSize / 100.0f; }
};

}  // namespace engine::render
