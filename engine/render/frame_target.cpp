// FrameTarget: framebuffer objects, resolve and read-back.
#include "engine/render/frame_target.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace engine::render {

namespace {

void CheckComplete(const char* what) {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error(std::string("incomplete ") + what + " framebuffer");
}

}  // namespace

FrameTarget::FrameTarget(int wantedSamples) {
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  samples_ = std::min(wantedSamples, static_cast<int>(maxSamples));
  if (samples_ < 2) samples_ = 0;
}

FrameTarget::~FrameTarget() { Free(); }

void FrameTarget::Free() {
  const GLuint fbos[] = {msFbo_, fbo_};
  const GLuint rbs[] = {msColor_, msDepth_, color_, depth_};
  glDeleteFramebuffers(2, fbos);
  glDeleteRenderbuffers(4, rbs);
  msFbo_ = msColor_ = msDepth_ = fbo_ = color_ = depth_ = 0;
}

void FrameTarget::Resize(glm::ivec2 size) {
  size = glm::max(size, glm::ivec2(1));
  if (size == size_ && fbo_) return;
  Free();
  size_ = size;
  presented_ = false;
  auto renderbuffer = [&](GLuint& rb, int samples, GLenum format, GLenum attachment) {
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, rb);
  };
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  renderbuffer(color_, 0, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  renderbuffer(depth_, 0, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  CheckComplete("frame");
  if (samples_ > 0) {
    glGenFramebuffers(1, &msFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
    renderbuffer(msColor_, samples_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    renderbuffer(msDepth_, samples_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    CheckComplete("multisampled frame");
  }
}

void FrameTarget::BindForDrawing() const { glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? msFbo_ : fbo_); }

void FrameTarget::Present(bool toWindow) {
  glDisable(GL_SCISSOR_TEST);
  if (samples_ > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  // On a software rasteriser this copy is a shader of its own, compiled at the first frame, and
  // it fills the window's buffer.
  if (toWindow) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  presented_ = true;
}

std::vector<std::uint8_t> FrameTarget::ReadRows() const {
  if (!presented_) return {};
  const auto w = static_cast<std::size_t>(size_.x), h = static_cast<std::size_t>(size_.y);
  std::vector<std::uint8_t> rows(w * h * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  for (std::size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
  return rows;
}

std::shared_ptr<Texture> FrameTarget::ReadBack() const {
  std::vector<std::uint8_t> rows = ReadRows();
  if (rows.empty()) return nullptr;
  // Turned over in place: one frame's worth of memory, not two.
  const auto row = static_cast<std::ptrdiff_t>(size_.x) * 4;
  for (std::ptrdiff_t y = 0; y < size_.y / 2; ++y)
    std::swap_ranges(rows.begin() + row * y, rows.begin() + row * (y + 1), rows.begin() + row * (size_.y - 1 - y));
  return std::make_shared<Texture>(size_.x, size_.y, std::move(rows));
}

}  // namespace engine::render
