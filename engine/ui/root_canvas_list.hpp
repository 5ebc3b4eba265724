// RootCanvasList: the scene's root canvases in drawing order, kept until the scene's tree changes.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Scene;
}

namespace engine::ui {

class Canvas;

/// Drawing and hit testing ask for the root canvases several times a frame, and a board carries a
/// world-space canvas per cell; the order only changes when a canvas is shown, hidden, added or
/// removed, when the tree changes shape, or when a sorting order changes, so it is worked out
/// again only then.
class RootCanvasList {
 public:
  /// Back to front: by sorting order, ties in hierarchy order (as RootCanvases).
  const std::vector<Canvas*>& Get(const Scene& scene);

 private:
  bool Current(const Scene& scene) const;

  const Scene* scene_ = nullptr;
  std::uint64_t hierarchyVersion_ = 0;
  std::uint64_t canvasVersion_ = 0;
  std::vector<Canvas*> canvases_;
  std::vector<int> orders_;  // each canvas's sorting order when the list was made
};

}  // namespace engine::ui
