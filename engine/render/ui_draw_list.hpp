// UiDrawList: what the interface wants drawn this frame, handed from engine/ui to the renderer.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine::render {

class Texture;

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

/// One quad or one block of text. Screen-space items give their corners in pixels from the
/// bottom-left of the window; world-space items (a canvas placed in the 3-D scene) in world
/// units, drawn with the main camera and depth-tested like the board.
struct UiDrawItem {
  enum class Kind { Rect, Text };
  Kind kind = Kind::Rect;
  bool worldSpace = false;
  Vec3 corners[4]{};  // bottom-left, top-left, top-right, bottom-right
  Color color = Color::White();
  std::shared_ptr<const Texture> texture;  // none: plain colour
  Vec4 uv{0, 0, 1, 1};                     // u0, v0, u1, v1
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;
  int fillOrigin =
      0;  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 bottom, 1 right, 2 top, 3 left
  bool fillClockwise = true;
  // Text.
  std::string text;
  float fontSize = 32;  // in the same units as the corners (pixels on screen)
  TextAlign align = TextAlign::Center;
  bool bold = false;
  // Scroll-view masks, in screen pixels: x, y, width, height.
  std::optional<Vec4> clip;
};

struct UiDrawList {
  std::vector<UiDrawItem> items;  // back to front
};

}  // namespace engine::render
