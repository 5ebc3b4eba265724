// FrameTarget: framebuffer objects, resolve and read-back.
#include "engine/render/frame_target.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::render {

namespace {

// Manages the framebuffers a frame passes through, from drawing to read-back. Resize picks between
// the window's own framebuffer and private buffers, BindForDrawing selects the target, and Present
// resolves the samples and copies to the window as needed. Only after Present do ReadRows and
// ReadBack deliver pixels, and a rebuild in Resize withdraws them again. The completeness check
// looks at whichever framebuffer is bound, so it has to follow the attachments directly.
void CheckComplete(const char* what) {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error(std::string("incomplete ") + what + " framebuffer");
}

}  // namespace

FrameTarget::FrameTarget(int wantedSamples) {
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  samples_ = std::min(wantedSamples, static_cast<int>(maxSamples));
  // One sample is no multisampling, so 0 stands for off and the later tests need only samples_ >
  // 0.
  if (samples_ < 2) samples_ = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  GLint depthBits = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
  // A context without a window framebuffer reports an error instead (drained here, so no later
  // call sees it); it has no depth either.
  for (int i = 0; i < 8; ++i)
    if (glGetError() == GL_NO_ERROR) break;
  // A depth of fewer than 16 bits counts as none, which rules out drawing directly on the window.
  windowDepth_ = depthBits >= 16;
}

FrameTarget::~FrameTarget() { Free(); }

void FrameTarget::Free() {
  // GL ignores the name 0 when deleting, so buffers that were never made need no test.
  const GLuint fbos[] = {msFbo_, fbo_};
  const GLuint rbs[] = {msColor_, msDepth_, color_, depth_};
  glDeleteFramebuffers(2, fbos);
  glDeleteRenderbuffers(4, rbs);
  msFbo_ = msColor_ = msDepth_ = fbo_ = color_ = depth_ = 0;
}

void FrameTarget::Resize(glm::ivec2 size, bool toWindow) {
  size = glm::max(size, glm::ivec2(1));
  // Stored before the early return, since the destination can change while the buffers stay as
  // they are.
  toWindow_ = toWindow;
  const bool direct = toWindow && samples_ == 0 && windowDepth_;
  // The buffers stay while size and mode hold; off the direct path they must also exist.
  if (size == size_ && direct == direct_ && (direct || fbo_)) return;
  Free();
  size_ = size;
  direct_ = direct;
  presented_ = false;
  if (direct_) return;
  auto renderbuffer = [&](GLuint& rb, int samples, GLenum format, GLenum attachment) {
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    // With 0 samples this is plain single-sampled storage, so one helper serves both framebuffers.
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

void FrameTarget::BindForDrawing() const {
  glBindFramebuffer(GL_FRAMEBUFFER, direct_ ? 0 : samples_ > 0 ? msFbo_ : fbo_);
}

void FrameTarget::Present() {
  // The scissor test clips blits too; left on, it would cut the copy down to its rectangle.
  glDisable(GL_SCISSOR_TEST);
  if (direct_) {
    presented_ = true;
    return;
  }
  if (samples_ > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  // On a software rasteriser this copy is a shader of its own, compiled at the first frame, and
  // it fills the window's buffer.
  if (toWindow_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  presented_ = true;
}

bool FrameTarget::ReadRows(int first, int count, std::span<std::uint8_t> rgba) const {
  if (!presented_) return false;
  const auto row = static_cast<std::ptrdiff_t>(size_.x) * 4;
  if (first < 0 || count < 0 || first + count > size_.y || rgba.size() < static_cast<std::size_t>(row * count))
    throw std::out_of_range("rows " + std::to_string(first) + " + " + std::to_string(count) + " of a frame of " +
                            std::to_string(size_.y));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, direct_ ? 0 : fbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL's first row is the bottom one.
  glReadPixels(0, size_.y - first - count, size_.x, count, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  const auto begin = rgba.begin();
  // Rows arrive bottom-up, so the band is mirrored in place; with an odd count the middle row
  // stays. In a frame 100 high, rows 0 to 9 are read from GL row 90 up.
  for (std::ptrdiff_t y = 0; y < count / 2; ++y)
    std::swap_ranges(begin + row * y, begin + row * (y + 1), begin + row * (count - 1 - y));
  // Blending can leave other alpha values in the frame, which a saved picture would show as
  // see-through.
  for (std::ptrdiff_t i = 3; i < row * count; i += 4) begin[i] = 255;
  return true;
}

std::shared_ptr<Texture> FrameTarget::ReadBack() const {
  if (!presented_) return nullptr;
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y) * 4);
  ReadRows(0, size_.y, rows);
  return std::make_shared<Texture>(size_.x, size_.y, std::move(rows));
}

}  // namespace engine::render
