// Sprite: a named picture for interface images, a region of a texture.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.hpp"

namespace engine::render {
class Texture;
}

namespace engine::ui {

/// Shared and immutable once made; images hold a shared_ptr<const Sprite>. The name is the
/// asset name game code compares ("Gold", a flag's name).
struct Sprite {
  std::string name;
  std::shared_ptr<const render::Texture> texture;
  Vec4 uv{0, 0, 1, 1};  // u0, v0, u1, v1
  Vec2 size{0, 0};      // pixels; gives the aspect ratio that preserveAspect keeps ({0, 0}: the texture's own)
};

}  // namespace engine::ui
