// UiCollector: rects with their fills, text pictures placed in their rects.
#include "engine/render/ui_collector.hpp"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

// Walks the draw list for one space and appends each item's triangles to a batch list with its
// texture and clip. Rects go straight to geometry; text is first rasterised through the text cache
// at a chosen pixel size, then scaled back to the item's units. Screen text uses its own font
// size, while world text gets a size from its distance to the camera.
HorizontalAlign LinesAlign(TextAlign a) {
  switch (a) {
    case TextAlign::TopLeft:
    case TextAlign::Left:
    case TextAlign::BottomLeft:
      return HorizontalAlign::Left;
    case TextAlign::TopRight:
    case TextAlign::Right:
    case TextAlign::BottomRight:
      return HorizontalAlign::Right;
    default:
      return HorizontalAlign::Center;
  }
}

}  // namespace

int UiCollector::WorldTextPixels(float pixels) {
  // Written as a negation so that NaN also ends at 8.
  if (!(pixels > 8)) return 8;
  // For 20 pixels, 2 * log2(2.5) is about 2.64, rounded up to 3 half-octaves, giving 8 * 2^1.5, or
  // 23. Rounding up favours shrinking the picture over enlarging it.
  const float steps = std::ceil(2 * std::log2(pixels / 8));
  return std::min(256, static_cast<int>(std::lround(8 * std::exp2(steps / 2))));
}

void UiCollector::Add(const UiDrawItem& item, int rasterPixels, bool scaled, UiBatchList& out) {
  if (item.kind == UiDrawItem::Kind::Rect) {
    out.Begin(cache_.Texture(item.texture, scaled), item.clip);
    AppendRect(item, out.vertices);
    out.End();
    return;
  }
  if (item.text.empty() || !(item.fontSize > 0)) return;
  // Raster pixels per item unit: 23 pixels for a font size of 0.5 gives 46, so a rect 2 units wide
  // wraps at 92.
  const float pxPerUnit = static_cast<float>(rasterPixels) / item.fontSize;
  const float width = RectSize(item).x;
  // At least 1 for a real width, since 0 would turn wrapping off.
  const int wrap = width > 0 ? std::max(1, static_cast<int>(std::lround(width * pxPerUnit))) : 0;
  const auto picture = text_.Get(item.text, {rasterPixels, item.bold, LinesAlign(item.align), wrap});
  if (!picture) return;
  out.Begin(cache_.Texture(picture, scaled), item.clip);
  AppendText(item, Vec2(static_cast<float>(picture->width()), static_cast<float>(picture->height())) / pxPerUnit,
             out.vertices);
  out.End();
}

void UiCollector::CollectScreen(const UiDrawList& list, UiBatchList& out) {
  out.Clear();
  for (const UiDrawItem& item : list.items)
    if (!item.worldSpace) {
      const float px = item.fontSize > 1 ? std::min(item.fontSize, 512.0f) : 1.0f;
      Add(item, static_cast<int>(std::lround(px)), false, out);
    }
}

void UiCollector::CollectWorld(const UiDrawList& list, const UiWorldView& view, UiBatchList& out) {
  out.Clear();
  for (const UiDrawItem& item : list.items) {
    if (!item.worldSpace) continue;
    const Vec3 centre = (item.corners[0] + item.corners[2]) * 0.5f;
    const float distance = glm::dot(centre - view.position, view.forward);
    // Text behind the camera has no useful raster size; rects are kept, as part of one may still
    // reach in front.
    if (distance <= 0 && item.kind == UiDrawItem::Kind::Text) continue;
    // Size 0.5 at distance 25 with 1000 pixels per unit at one shows at 20 pixels.
    const float shown = distance > 0 && item.fontSize > 0 ? item.fontSize * view.pixelsPerUnitAtOne / distance : 0;
    Add(item, WorldTextPixels(shown), true, out);
  }
}

}  // namespace engine::render
