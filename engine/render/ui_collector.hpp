// UiCollector: turns the interface draw list into batched triangles for one space (screen or world).
#pragma once

#include "engine/render/gpu_cache.hpp"
#include "engine/render/text_cache.hpp"
#include "engine/render/ui_draw_list.hpp"
#include "engine/render/ui_pass.hpp"

namespace engine::render {

/// For world-space text: how many screen pixels one world unit covers at a distance of one
/// unit in front of the camera (pixel height / (2 tan(fov / 2))), and where the camera is.
struct UiWorldView {
  Vec3 position{0, 0, 0};
  Vec3 forward{0, 0, 1};
  float pixelsPerUnitAtOne = 0;
};

class UiCollector {
 public:
  UiCollector(GpuCache& cache, TextCache& text) : cache_(cache), text_(text) {}

  /// Screen-space items, in list order.
  void CollectScreen(const UiDrawList& list, UiBatchList& out);
  /// World-space items, in list order, text rasterised for the size it shows at.
  void CollectWorld(const UiDrawList& list, const UiWorldView& view, UiBatchList& out);

  /// The raster size for text that covers `pixels` pixels per em: whole steps of sqrt(2), so a
  /// moving camera re-rasterises now and then rather than every frame. 8 to 256.
  static int WorldTextPixels(float pixels);

 private:
  /// `scaled`: drawn in the world, at sizes other than the picture's own.
  void Add(const UiDrawItem& item, int rasterPixels, bool scaled, UiBatchList& out);

  GpuCache& cache_;
  TextCache& text_;
};

}  // namespace engine::render
