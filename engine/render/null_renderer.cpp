// NullRenderer: the screenshot refusal.
#include "engine/render/null_renderer.hpp"

#include "engine/core/log.hpp"

namespace engine::render {

// Answers a screenshot request with a warning naming the path and false, leaving any file there
// untouched.
bool NullRenderer::Screenshot(const std::filesystem::path& png) {
  LogWarning("no screenshot written to " + png.string() + ": nothing is rendered without a GL context");
  return false;
}

}  // namespace engine::render
