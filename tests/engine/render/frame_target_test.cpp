// The frame target: drawn on the window or in its own framebuffer, the frame reads back the same.
#include "engine/render/frame_target.hpp"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/engine/render/gl_test_support.hpp"

using namespace engine::render;

namespace {

// Clears the frame to one colour and a band of rows near the top to another, presents it and
// reads it back whole: rows top-down, opaque.
std::vector<std::uint8_t> DrawAndRead(FrameTarget& target, glm::ivec2 size) {
  target.BindForDrawing();
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.2f, 0.4f, 0.6f, 0.5f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, size.y - 10, size.x, 5);  // GL's rows from the bottom: rows 5 to 9 from the top
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  target.Present();
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size.x * size.y) * 4);
  EXPECT_TRUE(target.ReadRows(0, size.y, rgba));
  return rgba;
}

TEST(FrameTargetTest, AFrameOnTheWindowReadsBackAsOneInItsOwnFramebuffer) {
  std::string why;
  SdlGlSurface* surface = rendertest::SharedSurface(&why);
  if (!surface) GTEST_SKIP() << "no GL context in this environment: " << why;
  surface->MakeCurrent();
  const glm::ivec2 size(surface->drawableSize());

  FrameTarget single(0);
  single.Resize(size, false);
  EXPECT_FALSE(single.drawsOnWindow()) << "a frame nobody sees on the window stays in the target";
  const auto own = DrawAndRead(single, size);
  auto pixel = [&](const std::vector<std::uint8_t>& f, int row) {
    const auto i = static_cast<std::size_t>(row * size.x + size.x / 2) * 4;
    return std::vector<int>{f[i], f[i + 1], f[i + 2], f[i + 3]};
  };
  EXPECT_EQ(pixel(own, 7), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(pixel(own, size.y - 1), (std::vector<int>{51, 102, 153, 255}));

  single.Resize(size, true);
  const auto onWindow = DrawAndRead(single, size);
  EXPECT_TRUE(onWindow == own) << "drawn on the window: " << single.drawsOnWindow();

  // Multisampled frames are resolved in the target whatever their destination.
  FrameTarget multi(4);
  if (multi.samples() == 0) return;
  multi.Resize(size, true);
  EXPECT_FALSE(multi.drawsOnWindow());
  EXPECT_TRUE(DrawAndRead(multi, size) == own);
}

}  // namespace
