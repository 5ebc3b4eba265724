// DrawCollector: turns the gathered renderers into MeshDraws for one camera, split into opaque and transparent.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/gpu_cache.hpp"
#include "engine/render/mesh_draw.hpp"
#include "engine/render/scene_gather.hpp"
#include "engine/render/text_cache.hpp"

namespace engine::render {

/// What a camera sees with, as the collector needs it.
struct CameraView {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  std::uint32_t cullingMask = ~0u;
};

/// World text is rasterised at this many pixels per font pixel, for a sharp picture up close.
inline constexpr int kTextOversample = 2;

class DrawCollector {
 public:
  DrawCollector(GpuCache& cache, TextCache& text) : cache_(cache), text_(text) {}

  /// Fills `opaque` and `transparent` (cleared first), unsorted.
  void Collect(const SceneGather& scene, const CameraView& view, std::vector<MeshDraw>& opaque,
               std::vector<MeshDraw>& transparent);

 private:
  /// What a draw samples: its texture (none for plain white) over a window of coordinates.
  struct Sampled {
    const Texture* texture = nullptr;
    Vec2 uvMin{0, 0}, uvMax{1, 1};
  };
  /// Files `d`, unless it is blended and shows nothing: too faint or flat, or every texel it may
  /// sample is clear (a shine band parked outside its window).
  void Push(MeshDraw&& d, const Sampled& sampled, std::vector<MeshDraw>& opaque, std::vector<MeshDraw>& transparent);
  float DepthOf(const Mat4& world) const;

  GpuCache& cache_;
  TextCache& text_;
  CameraView view_;
  Vec3 forward_{0, 0, 1};
};

}  // namespace engine::render
