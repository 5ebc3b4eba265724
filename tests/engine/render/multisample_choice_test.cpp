/*
 * Automatic choice gives 4 samples unless the driver name marks a software rasteriser, while an
 * explicit count passes through unchanged, even 4 on llvmpipe. The Radeon row also names LLVM yet
 * gets 4, so matching on that word would break it.
 */
#include "engine/render/multisample_choice.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using namespace engine::render;

TEST(MultisampleChoice, SoftwareRasterisersGetNoneAndAskedCountsStand) {
  struct Case {
    int requested;
    std::string_view driver;
    int samples;
  };
  const Case cases[] = {
      {kChooseSamples, "llvmpipe (LLVM 15.0.6, 256 bits)", 0},
      {kChooseSamples, "softpipe", 0},
      {kChooseSamples, "Mesa X11 swrast", 0},
      {kChooseSamples, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", 4},
      {kChooseSamples, "Mali-G78", 4},
      {kChooseSamples, "", 4},
      {4, "llvmpipe (LLVM 15.0.6, 256 bits)", 4},
      {0, "Mali-G78", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseSamples(c.requested, c.driver), c.samples) << c.driver;
}

}  // namespace
