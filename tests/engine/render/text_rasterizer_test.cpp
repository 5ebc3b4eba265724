// Text rasterising with the game fonts, and the text picture cache.
#include "engine/render/text_rasterizer.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/text_cache.hpp"
#include "engine/store/resource_folder.hpp"
#include "tests/support/log_capture.hpp"

using namespace engine;
using namespace engine::render;

namespace {

// Counts pixels whose alpha is over half: i starts at 3, the first alpha byte, and steps by one
// RGBA pixel. An alpha of exactly 128 does not count.
int Covered(const Texture& t) {
  int n = 0;
  for (std::size_t i = 3; i < t.pixels().size(); i += 4) n += t.pixels()[i] > 128 ? 1 : 0;
  return n;
}

// GoogleTest builds a new fixture for each test, so no test sees fonts or state left by another.
class TextRasterizerTest : public ::testing::Test {
 protected:
  std::unique_ptr<TextRasterizer> fonts = TextRasterizer::FromResources(ResourceFolder(ResourceFolder::DefaultRoot()));
};

TEST_F(TextRasterizerTest, TextBecomesAWhitePictureWithCoverage) {
  const auto t = fonts->Render("Level 12", {48, false});
  ASSERT_TRUE(t);
  EXPECT_GT(t->width(), 100);
  EXPECT_GE(t->height(), 48);
  EXPECT_GT(Covered(*t), 300);
  // Only the red byte is compared, and only where alpha is above zero; the colour under fully
  // transparent pixels is left open.
  for (std::size_t i = 0; i < t->pixels().size(); i += 4) {
    // The colour comes from the tint.
    if (t->pixels()[i + 3] > 0) {
      ASSERT_EQ(t->pixels()[i], 255);
    }
  }
  EXPECT_EQ(t->wrap, TextureWrap::Clamp);
}

TEST_F(TextRasterizerTest, StyleChangesTheBlock) {
  const Vec2 plain = fonts->Measure("WWWW", {40, false});
  EXPECT_GT(fonts->Measure("WWWW", {40, true}).x, plain.x);
  // Twice the pixel size should about double the width; 1.8 leaves room for rounding of glyph
  // sizes. The two-line height below has the same slack.
  EXPECT_GT(fonts->Measure("WWWW", {80, false}).x, plain.x * 1.8f);
  const Vec2 lines = fonts->Measure("WW\nWW", {40, false});
  EXPECT_GT(lines.y, plain.y * 1.8f);
  // The last value, 120, is the width to wrap at. A height above 2.5 single lines means the four
  // words took at least three lines.
  const Vec2 wrapped = fonts->Measure("one two three four", {40, false, HorizontalAlign::Center, 120});
  EXPECT_LE(wrapped.x, 120);
  EXPECT_GT(wrapped.y, plain.y * 2.5f);
  EXPECT_EQ(fonts->Measure("", {40, false}), Vec2(0, 0));
  EXPECT_GT(fonts->LineSkip({40, false}), 40);
}

TEST_F(TextRasterizerTest, CacheReusesPicturesAndForgetsUnusedOnes) {
  TextCache cache(fonts.get());
  // The results are compared as pointers, so equality means the very same picture was handed out
  // again, and bold is part of what tells entries apart.
  const auto a = cache.Get("3", {64, true});
  EXPECT_EQ(cache.Get("3", {64, true}), a);
  EXPECT_NE(cache.Get("3", {64, false}), a);
  EXPECT_EQ(cache.Get("", {64, true}), nullptr);
  // Runs kKeepFrames + 1 frames. "kept" is asked for in each of them and stays, while both "3"
  // pictures go unused throughout and must be dropped, which leaves a size of 1.
  for (long i = 0; i <= TextCache::kKeepFrames; ++i) {
    cache.Get("kept", {20, false});
    cache.EndFrame();
  }
  EXPECT_EQ(cache.size(), 1u);
  TextCache none(nullptr);
  EXPECT_EQ(none.Get("x", {20, false}), nullptr);
}

// A font cut to ASCII (as the browser's fonts are cut to the game's characters) with the whole
// font as its fallback, which appears only later.
TEST(TextRasterizerFonts, ACharacterTheFontLacksDrawsTheWholeTextInTheFallbackOnceItIsThere) {
  const auto whole = ResourceFolder(ResourceFolder::DefaultRoot()).Find("fonts/DejaVuSans.ttf");
  ASSERT_TRUE(whole);
  testsupport::TempDir dir;
  const std::filesystem::path root = dir.path();
  const std::filesystem::path later = root / "fallback" / "DejaVuSans.ttf";
  const char* cut = "tests/engine/render/DejaVuSans-ascii.ttf";
  TextRasterizer fonts(cut, cut);
  // Neither path exists yet, and setting them must not fail: the regular one is created further
  // down, the bold one never is.
  fonts.SetFallback(later, root / "missing-bold.ttf");
  TextRasterizer reference(*whole, *whole);
  const TextStyle style{.pixelSize = 40};

  const auto plain = fonts.Render("Ana", style);
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(plain->pixels() == reference.Render("Ana", style)->pixels()) << "text the cut font has is its own";

  // None of these Greek letters is in ASCII. The picture must exist but differ from the reference,
  // which shows that the fallback is not in use yet.
  const auto before = fonts.Render("Ωμέγα", style);
  ASSERT_NE(before, nullptr) << "drawn in the cut font meanwhile";
  EXPECT_FALSE(before->pixels() == reference.Render("Ωμέγα", style)->pixels());

  std::filesystem::create_directories(later.parent_path());
  std::filesystem::copy_file(*whole, later);
  // Same object, text and style as before the copy, so neither the earlier failure to find the
  // fallback nor the earlier picture may be held on to.
  const auto after = fonts.Render("Ωμέγα", style);
  ASSERT_NE(after, nullptr);
  EXPECT_TRUE(after->pixels() == reference.Render("Ωμέγα", style)->pixels()) << "the fallback draws it whole";

  // The regular fallback is there by now, but it must not be needed for bold: a missing bold
  // fallback still has to give a picture.
  EXPECT_NE(fonts.Render("Ωμέγα", {.pixelSize = 40, .bold = true}), nullptr) << "no bold fallback: the cut font draws";
}

// Unlike a missing fallback, a missing main font throws at construction, whether given by path or
// looked up in a resource folder.
TEST(TextRasterizerFonts, MissingFontsAreAnError) {
  EXPECT_THROW(TextRasterizer("/no/such/font.ttf", "/no/such/bold.ttf"), std::runtime_error);
  EXPECT_THROW(TextRasterizer::FromResources(ResourceFolder("/no/such/folder")), std::runtime_error);
}

}  // namespace
