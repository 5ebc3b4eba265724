// The fonts' coverage, read from the real font files.
#include "engine/render/font_coverage.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/store/resource_folder.hpp"
#include "tests/support/log_capture.hpp"

namespace engine::render {
namespace {

namespace fs = std::filesystem;

// Checks which characters the fonts can draw, using the shipped DejaVu files. ReadFontCoverage
// reads a single face, while GameFontCoverage answers for a resource folder with its regular and
// bold faces together. Temporary folders stand in for a folder whose fonts change and for a file
// that is no font.
const fs::path kFonts = fs::path(ResourceFolder::DefaultRoot()) / "fonts";
constexpr char32_t kSansSerifA = 0x1D5A0;  // in the regular face only

TEST(FontCoverage, TheShippedFontsMapWhatTheyDraw) {
  const GlyphCoverage regular = ReadFontCoverage(kFonts / "DejaVuSans.ttf");
  // The plus turns the character into a plain number, so that a failure prints its code in
  // hexadecimal.
  for (char32_t c : {U'A', U' ', U'\u00EB', U'\u0416', U'\u2603'}) EXPECT_TRUE(regular.Covers(c)) << std::hex << +c;
  for (char32_t c : {U'\u6F22', U'\u10FF', U'\U00020000'}) EXPECT_FALSE(regular.Covers(c)) << std::hex << +c;
  EXPECT_TRUE(regular.Covers(kSansSerifA));
  EXPECT_FALSE(ReadFontCoverage(kFonts / "DejaVuSans-Bold.ttf").Covers(kSansSerifA));
  // The game's text may be bold or not: it shows what both faces draw.
  const GlyphCoverage& game = GameFontCoverage(ResourceFolder(ResourceFolder::DefaultRoot()));
  EXPECT_TRUE(game.Covers(U'\u0416'));
  EXPECT_FALSE(game.Covers(kSansSerifA));
}

TEST(FontCoverage, TheWholeFontsCountOnceTheyAreThere) {
  // Cut fonts that lack the character, whose whole fonts arrive later.
  testsupport::TempDir dir;
  const fs::path root = dir.path();
  fs::create_directories(root / "fonts");
  // The bold face goes under both names, so neither file has the test character.
  fs::copy_file(kFonts / "DejaVuSans-Bold.ttf", root / "fonts/DejaVuSans.ttf");
  fs::copy_file(kFonts / "DejaVuSans-Bold.ttf", root / "fonts/DejaVuSans-Bold.ttf");
  const ResourceFolder resources(root);
  EXPECT_FALSE(GameFontCoverage(resources).Covers(kSansSerifA));
  fs::create_directories(root / "fonts/fallback");
  fs::copy_file(kFonts / "DejaVuSans.ttf", root / "fonts/fallback/DejaVuSans.ttf");
  // The regular face goes under both names this time: the character counts only if both faces have
  // it.
  fs::copy_file(kFonts / "DejaVuSans.ttf", root / "fonts/fallback/DejaVuSans-Bold.ttf");
  // The same folder object is asked again, so an answer kept from the first call would fail here.
  EXPECT_TRUE(GameFontCoverage(resources).Covers(kSansSerifA));
}

TEST(FontCoverage, AFileThatIsNoFontIsNamed) {
  testsupport::TempDir dir;
  const fs::path broken = fs::path(dir.path()) / "Broken.ttf";
  // The temporary stream closes at the end of this statement, so the text is in the file before it
  // is read.
  std::ofstream(broken) << "not a font";
  try {
    (void)ReadFontCoverage(broken);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Broken.ttf"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace engine::render
