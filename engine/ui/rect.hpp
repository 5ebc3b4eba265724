// Rect: an axis-aligned rectangle given by its bottom-left corner and its size.
#pragma once

#include "engine/core/math.hpp"

namespace engine::ui {

struct Rect {
  Vec2 min{0, 0};
  Vec2 size{0, 0};

  float width() const { return size.x; }
  float height() const { return size.y; }
  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  /// Edges included; a rectangle with a negative size contains nothing.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine::ui
