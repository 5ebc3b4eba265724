// GPU copies of textures: mipmaps only once a texture is drawn at other sizes than its own.
#include "engine/render/gpu_cache.hpp"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "tests/engine/render/gl_test_support.hpp"
#include "tests/support/log_capture.hpp"

namespace {

using namespace engine;
using namespace engine::render;

GLint MinFilter(GLuint id) {
  GLint filter = 0;
  glBindTexture(GL_TEXTURE_2D, id);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
  return filter;
}

/// A cache on the shared GL surface; skips when there is no GL here.
class GpuCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string whyNot;
    SdlGlSurface* surface = rendertest::SharedSurface(&whyNot);
    if (!surface) GTEST_SKIP() << whyNot;
    surface->MakeCurrent();
    cache = std::make_unique<GpuCache>();
  }
  std::unique_ptr<GpuCache> cache;
};

TEST_F(GpuCacheTest, MipmapsAreMadeAtTheFirstScaledUseOnly) {
  const auto picture = Texture::Solid(8, 8, Color::White());
  const GLuint id = cache->Texture(picture, false);  // the screen's interface: one size
  EXPECT_EQ(MinFilter(id), GL_LINEAR);
  EXPECT_EQ(cache->Texture(picture, true), id);  // then in the world: same copy, now with mipmaps
  EXPECT_EQ(MinFilter(id), GL_LINEAR_MIPMAP_LINEAR);
  EXPECT_EQ(cache->Texture(picture, false), id);
  EXPECT_EQ(MinFilter(id), GL_LINEAR_MIPMAP_LINEAR);

  auto plain = Texture::Solid(8, 8, Color::White());
  plain->mipmaps = false;  // never, wherever it is drawn
  EXPECT_EQ(MinFilter(cache->Texture(plain, true)), GL_LINEAR);
}

TEST_F(GpuCacheTest, PictureThatFailsAtItsFirstUseIsReportedOnceAndDrawnPlain) {
  const std::string junk = "<not a picture>";
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size());
  const auto broken = Texture::FromBytes(bytes, "broken.svg", {16, 16});  // accepted: not read yet
  testsupport::LogCapture log;
  {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler sdlImageLeaksItsParseOnFailure;
#endif
    EXPECT_EQ(cache->Texture(broken), cache->White());
  }
  EXPECT_TRUE(log.HasError("broken.svg"));
  EXPECT_EQ(cache->Texture(broken), cache->White());                              // no second attempt
  EXPECT_THROW((void)Texture::FromBytes(bytes, "junk.png"), std::runtime_error);  // other formats: at once
}

}  // namespace
