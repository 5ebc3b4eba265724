// Material: how a surface is drawn — colour, main texture with its offset and scale, lit or unlit, blending.
#pragma once

#include <memory>

#include "engine/core/math.hpp"
#include "engine/core/shown.hpp"
#include "engine/render/texture.hpp"

namespace engine::render {

enum class Shading {
  Lit,    // one directional light + hemisphere ambient, a soft highlight
  Unlit,  // colour x texture, exactly
};

enum class RenderMode {
  Opaque,       // depth-written; the colour's alpha is ignored
  Cutout,       // opaque where texture alpha x colour alpha >= 0.5, soft edges by multisample coverage
  Transparent,  // alpha-blended after the opaque pass, back to front, no depth write
  Additive,     // added onto what is behind (glows, shines), after the opaque pass
};

/// Materials are shared by value semantics of a shared_ptr: every renderer holding the same
/// Material sees a change to it. A renderer's material() makes its own copy first (see MeshRenderer).
/// Sampling uses uv * textureScale + textureOffset, with the texture's wrap mode.
class Material {
 public:
  Material() = default;
  explicit Material(const Color& c, Shading s = Shading::Lit) : color(c), shading(s) {}
  static std::shared_ptr<Material> Make(const Color& c, Shading s = Shading::Lit) {
    return std::make_shared<Material>(c, s);
  }
  /// A new, independent copy with the same values (sharing the texture).
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  Vec2 mainTextureOffset() const { return textureOffset; }
  void SetMainTextureOffset(Vec2 offset) { textureOffset = offset; }
  Vec2 mainTextureScale() const { return textureScale; }
  void SetMainTextureScale(Vec2 scale) { textureScale = scale; }
  bool transparent() const { return mode.get() == RenderMode::Transparent || mode.get() == RenderMode::Additive; }

  // Every field is drawn: assigning a new value bumps the change stamp.
  Shown<Color> color = Color::White();
  Shown<std::shared_ptr<const Texture>> mainTexture;  // none: plain colour
  Shown<Vec2> textureOffset = Vec2{0, 0};
  Shown<Vec2> textureScale = Vec2{1, 1};
  Shown<Shading> shading = Shading::Lit;
  Shown<RenderMode> mode = RenderMode::Opaque;
  /// Lit only: strength of the highlight, 0 for a matte surface.
  Shown<float> specular = 0.2f;
};

}  // namespace engine::render
