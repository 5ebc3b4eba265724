// SpriteRenderer: draws a sprite as a flat picture in the world, facing -z, tinted by a colour.
#pragma once

#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/shown.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"

namespace engine::render {

/// The sprite lies in the object's x-y plane, its pivot at the origin, sized by its pixels per
/// unit. Without a sprite it draws a 1 x 1 square of its colour. Unlit and two-sided.
class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<const Sprite> s) : sprite(std::move(s)) {}

  // Drawn fields: assigning a new value bumps the change stamp.
  Shown<std::shared_ptr<const Sprite>> sprite;
  Shown<Color> color = Color::White();
  Shown<bool> flipX = false;
  Shown<bool> flipY = false;
  /// Transparent blends in order (sortingOrder, then back to front). Cutout draws with the
  /// opaque pass, which keeps hundreds of sprites (a board's back panels) in one draw.
  Shown<RenderMode> mode = RenderMode::Transparent;
  Shown<int> sortingOrder = 0;
};

}  // namespace engine::render
