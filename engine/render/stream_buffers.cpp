// StreamBuffers: storage made when a buffer must grow, written in place otherwise.
#include "engine/render/stream_buffers.hpp"

#include <algorithm>

namespace engine::render {

StreamBuffers::~StreamBuffers() {
  for (const Buffer& b : buffers_) glDeleteBuffers(1, &b.id);
}

GLuint StreamBuffers::Upload(const void* data, std::size_t bytes) {
  if (next_ == buffers_.size()) {
    buffers_.emplace_back();
    glGenBuffers(1, &buffers_.back().id);
  }
  Buffer& b = buffers_[next_++];
  glBindBuffer(GL_ARRAY_BUFFER, b.id);
  if (bytes > b.capacity) {
    // Room to grow, so a board that gains a few objects does not make storage again.
    b.capacity = std::max(bytes, b.capacity + b.capacity / 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.capacity), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
  return b.id;
}

}  // namespace engine::render
