// RootCanvasList: the versions of the tree and of the canvas list tell when the order is stale.
#include "engine/ui/root_canvas_list.hpp"

#include "engine/core/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_walk.hpp"

namespace engine::ui {

bool RootCanvasList::Current(const Scene& scene) const {
  if (scene_ != &scene || hierarchyVersion_ != scene.hierarchyVersion() ||
      canvasVersion_ != scene.EnabledOf<Canvas>().version())
    return false;
  for (std::size_t i = 0; i < canvases_.size(); ++i)
    if (canvases_[i]->sortingOrder() != orders_[i]) return false;
  return true;
}

const std::vector<Canvas*>& RootCanvasList::Get(const Scene& scene) {
  if (Current(scene)) return canvases_;
  canvases_ = RootCanvases(scene);
  orders_.clear();
  for (const Canvas* c : canvases_) orders_.push_back(c->sortingOrder());
  scene_ = &scene;
  hierarchyVersion_ = scene.hierarchyVersion();
  canvasVersion_ = scene.EnabledOf<Canvas>().version();
  return canvases_;
}

}  // namespace engine::ui
