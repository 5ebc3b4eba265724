// UiPass: draws interface triangles (screen or world space) in order, one draw per run of texture and clip.
#pragma once

#include <epoxy/gl.h>

#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/gl_program.hpp"
#include "engine/render/render_stats.hpp"
#include "engine/render/stream_buffers.hpp"
#include "engine/render/ui_geometry.hpp"

namespace engine::render {

struct UiBatch {
  GLuint texture = 0;
  std::optional<Vec4> clip;  // screen pixels: x, y, width, height
  std::size_t first = 0;     // vertices
  std::size_t count = 0;
};

/// Collects triangles item by item; a new batch starts whenever the texture or the clip changes.
class UiBatchList {
 public:
  void Clear() {
    vertices.clear();
    batches.clear();
  }
  /// Call before appending an item's vertices.
  void Begin(GLuint texture, const std::optional<Vec4>& clip);
  /// Call after appending them.
  void End();

  std::vector<UiVertex> vertices;
  std::vector<UiBatch> batches;
};

class UiPass {
 public:
  /// Vertices go through `streams`, which must outlive the pass; so must `programCache`.
  UiPass(bool gles, StreamBuffers& streams, ProgramBinaryCache* programCache = nullptr);
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  /// depthTest: world-space items against the scene's depth (never writing it).
  void Draw(const UiBatchList& list, const Mat4& mvp, bool depthTest, RenderStats& stats);

 private:
  GlProgram program_;
  StreamBuffers& streams_;
  GLuint vao_ = 0;
  GLint uMvp_, uTexture_;
};

}  // namespace engine::render
