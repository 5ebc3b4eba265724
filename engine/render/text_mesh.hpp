// TextMesh: text drawn in the world, in its object's x-y plane facing -z, like a sprite.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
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

  std::string text;
  int fontSize = 64;
  float characterSize = 1;
  Color color = Color::White();
  bool bold = false;
  /// Where the object's origin sits on the text block.
  TextAlign anchor = TextAlign::Center;
  /// How the lines of a block line up with each other.
  HorizontalAlign alignment = HorizontalAlign::Center;
  RenderMode mode = RenderMode::Transparent;
  int sortingOrder = 0;

  float worldUnitsPerPixel() const { return characterSize / 100.0f; }
};

}  // namespace engine::render
