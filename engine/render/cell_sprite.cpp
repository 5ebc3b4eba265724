// Cell face sprites: rasterised from the footprint's signed distance.
#include "engine/render/cell_sprite.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/convex_polygon.hpp"

namespace engine::render {

// Rasterises a cell's footprint into a white RGBA texture whose alpha holds the shape, and wraps
// it in a sprite. The footprint is shrunk to a core polygon, and each pixel's signed distance to
// that core, less the corner radius, gives its coverage. The picture spans the bounding box of the
// full footprint, so the gap shows as a transparent margin.
std::shared_ptr<Sprite> CellFaceSprite(CellShape shape, const CellMeshOptions& o, int pixelsPerUnit) {
  const std::vector<Vec2> full = CellFootprint(shape);
  const float radius = std::max(o.cornerRadius, 0.0f);
  const std::vector<Vec2> normals = EdgeNormals(full);
  // Shrinking by the radius as well leaves room to grow it back as round corners: the outline is
  // the curve at distance radius from this core.
  const std::vector<Vec2> core = Inset(full, normals, o.gap / 2 + radius);
  Vec2 lo = full.front(), hi = full.front();
  for (Vec2 v : full) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  const float ppu = static_cast<float>(std::max(pixelsPerUnit, 1));
  const int w = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) * ppu)));
  const int h = std::max(1, static_cast<int>(std::ceil((hi.y - lo.y) * ppu)));
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 255);
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      // Row 0 is the picture's top, the footprint's far (+z) edge.
      const Vec2 p(lo.x + (static_cast<float>(col) + 0.5f) / ppu, hi.y - (static_cast<float>(row) + 0.5f) / ppu);
      const float d = (SignedDistance(p, core, normals) - radius) * ppu;  // in pixels
      // A one-pixel ramp across the outline: d of -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
      const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      px[(static_cast<std::size_t>(row) * static_cast<std::size_t>(w) + static_cast<std::size_t>(col)) * 4 + 3] =
          static_cast<std::uint8_t>(std::lround(coverage * 255));
    }
  auto texture = std::make_shared<Texture>(w, h, std::move(px));
  texture->wrap = TextureWrap::Clamp;
  texture->name = "cell face";
  auto sprite = Sprite::FromTexture(texture, ppu);
  // The cell's centre (the origin) within the picture.
  sprite->pivot = {(0 - lo.x) * ppu / static_cast<float>(w), (0 - lo.y) * ppu / static_cast<float>(h)};
  return sprite;
}

}  // namespace engine::render
