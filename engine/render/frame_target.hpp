// FrameTarget: the multisampled framebuffer a frame is drawn into, its resolved copy, and the present blit.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace engine::render {

/// Drawing into our own framebuffer gives multisampling whatever the window offers, and keeps
/// the finished frame readable after the window's buffers are swapped (screenshots). Without
/// multisampling a frame that goes to a window with a depth buffer is drawn straight onto it:
/// the copy would be a full-screen pass of its own on a software rasteriser. Such a frame stays
/// readable until the window's buffers are swapped.
class FrameTarget {
 public:
  /// `wantedSamples`: multisampling asked for, capped by what the driver allows; below 2 none.
  explicit FrameTarget(int wantedSamples = 4);
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  /// (Re)creates the buffers when the size changed. `toWindow`: the frame will be presented on
  /// the window, whose buffer (of this size) is then drawn on directly when it can be.
  void Resize(glm::ivec2 size, bool toWindow = true);
  void BindForDrawing() const;
  /// Resolves the samples into the readable copy and, when the frame goes to the window and was
  /// not drawn on it, copies that to the window's framebuffer.
  void Present();
  /// The last presented frame, rows top-down, opaque; nullptr before the first.
  std::shared_ptr<Texture> ReadBack() const;
  /// Rows `first` to first + count - 1 of the last presented frame (0 is the top one) into
  /// `rgba`, top-down and opaque; false before the first frame. A screenshot reads a band at a
  /// time: no second whole frame in memory.
  bool ReadRows(int first, int count, std::span<std::uint8_t> rgba) const;

  /// A frame has been presented (and can be read).
  bool presented() const { return presented_; }
  glm::ivec2 size() const { return size_; }
  int samples() const { return samples_; }
  /// The frame is drawn on the window's own framebuffer.
  bool drawsOnWindow() const { return direct_; }

 private:
  void Free();

  glm::ivec2 size_{0, 0};
  int samples_ = 0;
  bool windowDepth_ = false;  // the window's framebuffer has a depth buffer
  bool toWindow_ = true;
  bool direct_ = false;
  GLuint msFbo_ = 0, msColor_ = 0, msDepth_ = 0;  // multisampled (when samples_ > 0)
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;        // single-sampled, readable
  bool presented_ = false;
};

}  // namespace engine::render
