// StreamBuffers: vertex data written anew every frame into buffers that keep their storage.
#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <vector>

namespace engine::render {

/// For data that changes every frame (instance attributes, interface vertices). Each upload of a
/// frame takes a buffer of its own, so none is rewritten while a draw of the same frame may still
/// read it; the next frame writes the same buffers again in place. Giving a buffer new storage
/// every frame instead costs a software driver an allocation, its page faults and its release on
/// every upload.
class StreamBuffers {
 public:
  StreamBuffers() = default;
  ~StreamBuffers();
  StreamBuffers(const StreamBuffers&) = delete;
  StreamBuffers& operator=(const StreamBuffers&) = delete;

  /// A new frame: the last frame's buffers are written again.
  void BeginFrame() { next_ = 0; }
  /// Copies `bytes` of `data` into this frame's next buffer, leaves it bound to GL_ARRAY_BUFFER
  /// and returns it.
  GLuint Upload(const void* data, std::size_t bytes);

 private:
  struct Buffer {
    GLuint id = 0;
    std::size_t capacity = 0;
  };
  std::vector<Buffer> buffers_;
  std::size_t next_ = 0;
};

}  // namespace engine::render
