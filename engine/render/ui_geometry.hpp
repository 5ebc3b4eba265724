// UI geometry: the triangles of an interface rect (with its fill) and the placement of a text picture in its rect.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/ui_draw_list.hpp"

namespace engine::render {

struct UiVertex {
  Vec3 position{0, 0, 0};
  Vec2 uv{0, 0};
  Color color = Color::White();
};

/// The part of the unit square a radial fill covers, as a fan: the centre (0.5, 0.5) first,
/// then the boundary from the start edge round to the end. Empty when nothing is filled.
/// origin: 0 bottom, 1 right, 2 top, 3 left.
std::vector<Vec2> RadialFillFan(float amount, int origin, bool clockwise);

/// Appends the triangles (three vertices each) of a rect item: its fill method and amount cut
/// the quad, texture coordinates follow the cut.
void AppendRect(const UiDrawItem& item, std::vector<UiVertex>& out);

/// Appends the quad of a text picture of `pictureSize` (in the units of the item's corners)
/// placed in the item's rect by its alignment; text may overflow the rect. On screen the
/// picture's corner lands on a whole pixel.
void AppendText(const UiDrawItem& item, Vec2 pictureSize, std::vector<UiVertex>& out);

/// A plain screen-space rect item from its lower-left and upper-right corners (pixels).
UiDrawItem ScreenRectItem(Vec2 lo, Vec2 hi, const Color& color);

/// Width and height of the item's rect, in the units of its corners.
Vec2 RectSize(const UiDrawItem& item);

}  // namespace engine::render
