// FrameTarget: the multisampled framebuffer a frame is drawn into, its resolved copy, and the present blit.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace engine::render {

/// Drawing into our own framebuffer gives multisampling whatever the window offers, and keeps
/// the finished frame readable after the window's buffers are swapped (screenshots).
class FrameTarget {
 public:
  /// `wantedSamples`: multisampling asked for, capped by what the driver allows; below 2 none.
  explicit FrameTarget(int wantedSamples = 4);
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  /// (Re)creates the buffers when the size changed.
  void Resize(glm::ivec2 size);
  void BindForDrawing() const;
  /// Resolves the samples into the readable copy and, `toWindow`, copies that to the window's
  /// framebuffer (a window nobody sees needs no copy).
  void Present(bool toWindow = true);
  /// The last presented frame, rows top-down, opaque; nullptr before the first.
  std::shared_ptr<Texture> ReadBack() const;
  /// The same pixels with the rows bottom-up, as GL holds them; empty before the first frame.
  std::vector<std::uint8_t> ReadRows() const;

  glm::ivec2 size() const { return size_; }
  int samples() const { return samples_; }

 private:
  void Free();

  glm::ivec2 size_{0, 0};
  int samples_ = 0;
  GLuint msFbo_ = 0, msColor_ = 0, msDepth_ = 0;  // multisampled (when samples_ > 0)
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;        // single-sampled, readable
  bool presented_ = false;
};

}  // namespace engine::render
