// Sprite: a rectangle of a texture with a pivot and a pixels-per-unit scale, shown by SpriteRenderer or an image.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace engine::render {

struct Sprite {
  std::shared_ptr<const Texture> texture;
  /// In texture pixels from the bottom-left: x, y, width, height. Zero width or height: the whole texture.
  Vec4 rect{0, 0, 0, 0};
  /// In the rectangle, 0..1 from the bottom-left; the object's origin sits here.
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  std::string name;

  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<const Texture> t, float pixelsPerUnit = 100) {
    auto s = std::make_shared<Sprite>();
    s->name = t ? t->name : std::string();
    s->texture = std::move(t);
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
  }

  /// The rectangle in pixels, the whole texture when rect is empty.
  Vec4 pixelRect() const {
    if ((rect.z > 0 && rect.w > 0) || !texture) return rect;
    return {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  }
  /// u0, v0, u1, v1.
  Vec4 uvRect() const {
    if (!texture) return {0, 0, 1, 1};
    const Vec4 r = pixelRect();
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    return {r.x / w, r.y / h, (r.x + r.z) / w, (r.y + r.w) / h};
  }
  /// Size in world units.
  Vec2 size() const {
    const Vec4 r = pixelRect();
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return {r.z / ppu, r.w / ppu};
  }
};

}  // namespace engine::render
