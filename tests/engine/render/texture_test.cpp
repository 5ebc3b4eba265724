// Textures: size checks, PNG and SVG reading, PNG writing.
#include "engine/render/texture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <span>

#include "tests/support/log_capture.hpp"

using namespace engine;
using namespace engine::render;

namespace {

TEST(Texture, RefusesPixelsThatDoNotMatchItsSize) {
  // 2 x 2 pixels need 16 bytes, so 15 is one short.
  EXPECT_THROW(Texture(2, 2, std::vector<std::uint8_t>(15)), std::invalid_argument);
  EXPECT_THROW(Texture(0, 2, {}), std::invalid_argument);
  // -1 * -1 * 4 is 4, just the length given, so comparing the byte count alone would let this
  // through. The sign of each side has to be checked too, as zero has to be above, where 0 bytes
  // would match.
  EXPECT_THROW(Texture(-1, -1, std::vector<std::uint8_t>(4)), std::invalid_argument);
  Texture t(1, 1, {1, 2, 3, 4});
  EXPECT_THROW(t.GetPixel(1, 0), std::out_of_range);
  EXPECT_THROW(t.GetPixel(0, -1), std::out_of_range);
  // The version tells whether the pixels changed: a refused SetPixels must leave it alone, and an
  // accepted one must raise it even when the size stays 1 x 1.
  const auto before = t.version();
  EXPECT_THROW(t.SetPixels(1, 1, {1, 2, 3}), std::invalid_argument);
  EXPECT_EQ(t.version(), before);
  t.SetPixels(1, 1, {9, 9, 9, 9});
  EXPECT_GT(t.version(), before);
}

TEST(Texture, PngRoundTripsRowsTopDown) {
  testsupport::TempDir dir;
  const auto file = std::filesystem::path(dir.path()) / "two.png";
  // Top row red, bottom row half-transparent blue; and a taller picture, every pixel its own,
  // written a band of rows at a time with a part band at the end.
  std::vector<std::uint8_t> tall;
  // Alpha runs 0, 100, 200 across each row. Pixel 3 is (3, 1, 252, 0), so colour under zero alpha
  // has to survive, which it would not if it were premultiplied on the way.
  for (int i = 0; i < 3 * 70; ++i)
    tall.insert(tall.end(),
                {std::uint8_t(i), std::uint8_t(i / 3), std::uint8_t(255 - i % 256), std::uint8_t(i % 3 * 100)});
  for (const Texture& t : {Texture(1, 2, {255, 0, 0, 255, 0, 0, 255, 128}), Texture(3, 70, tall)}) {
    // Both pictures go to the same path, so the second save also has to replace the first file.
    ASSERT_TRUE(t.SavePng(file));
    const auto back = Texture::FromFile(file);
    ASSERT_EQ(back->width(), t.width());
    ASSERT_EQ(back->height(), t.height());
    EXPECT_EQ(back->pixels(), t.pixels()) << t.width() << "x" << t.height();
    EXPECT_EQ(back->name, file.string());
  }
}

TEST(Texture, SvgRastersAtTheRequestedSize) {
  testsupport::TempDir dir;
  const auto file = std::filesystem::path(dir.path()) / "dot.svg";
  std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20">)"
                         R"(<rect width="10" height="20" fill="#00ff00"/></svg>)";
  // With no size asked for, the svg's own width of 10 is used.
  EXPECT_EQ(Texture::FromFile(file)->width(), 10);
  const auto big = Texture::FromFile(file, {40, 80});
  EXPECT_EQ(big->width(), 40);
  EXPECT_EQ(big->height(), 80);
  EXPECT_EQ(big->GetPixel(20, 40), Color::Rgb(0, 1, 0));
  // A zero side is worked out from the other: 60 high at 10 to 20 gives 60 * 10 / 20 = 30 wide.
  EXPECT_EQ(Texture::FromFile(file, {0, 60})->width(), 30);  // keeps the aspect
}

TEST(Texture, SvgRastersOnFirstUse) {
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                          R"(<rect width="10" height="10" fill="#ff0000"/></svg>)";
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size());
  const auto art = Texture::FromBytes(bytes, "dot.svg", {16, 16});
  // This has to come before any pixel is read, since GetPixel is what sets off the rasterising
  // that the second realised() check then sees.
  EXPECT_FALSE(art->realised());
  EXPECT_EQ(art->GetPixel(8, 8), Color::Rgb(1, 0, 0));
  EXPECT_TRUE(art->realised());
  EXPECT_EQ(art->width(), 16);
  EXPECT_EQ(art->name, "dot.svg");
}

TEST(Texture, UnreadablePicturesThrowNamingTheFile) {
  testsupport::TempDir dir;
  const auto missing = std::filesystem::path(dir.path()) / "missing.png";
  // Written as try and catch because the message is checked as well as the type; any other
  // exception type escapes and fails the test.
  try {
    Texture::FromFile(missing);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("missing.png"), std::string::npos);
  }
  const std::uint8_t junk[] = {1, 2, 3, 4, 5};
  // Bytes that are no picture throw on loading, with no pixel read needed.
  EXPECT_THROW(Texture::FromBytes(junk, "junk.png"), std::runtime_error);
  testsupport::LogCapture log;
  // The parent folders do not exist. Saving reports this by returning false and logging a warning,
  // where loading throws.
  EXPECT_FALSE(Texture(1, 1, {0, 0, 0, 0}).SavePng(std::filesystem::path(dir.path()) / "no" / "such" / "dir.png"));
  EXPECT_TRUE(log.HasWarning("cannot write"));
}

}  // namespace
