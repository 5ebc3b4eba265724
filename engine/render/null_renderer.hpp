// NullRenderer: draws nothing; the renderer of headless play and of tests without a GL context.
#pragma once

#include "engine/render/renderer.hpp"

namespace engine::render {

class NullRenderer : public Renderer {
 public:
  explicit NullRenderer(Vec2 size = {540, 960}) : size_(size) {}

  void Render(Scene&, const UiDrawList&) override { ++frames_; }
  Vec2 drawableSize() const override { return size_; }
  /// Nothing was drawn, so there is nothing to write: logs a warning and returns false.
  bool Screenshot(const std::filesystem::path& png) override;

  void SetSize(Vec2 size) { size_ = size; }
  long frames() const { return frames_; }

 private:
  Vec2 size_;
  long frames_ = 0;
};

}  // namespace engine::render
