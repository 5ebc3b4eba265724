// A triangle cell's clue number stays on the cell's top: the ink of every number it can show,
// rasterised in the game's bold font at the template's size.
#include "game/board/rules/clue_text_fit.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/text_rasterizer.hpp"
#include "engine/store/resource_folder.hpp"
#include "game/scenes/templates/cell_templates.hpp"

namespace {

using game::InkBox;

/// The covered pixels of `text` as the cell's TextMesh draws it (centred), in cell units.
InkBox InkOf(engine::render::TextRasterizer& fonts, const char* text, game::ClueTextSize look, float scale) {
  const auto t = fonts.Render(text, {look.fontSize, true});
  EXPECT_TRUE(t) << text;
  if (!t) return {};
  int x0 = t->width(), y0 = t->height(), x1 = -1, y1 = -1;
  for (int y = 0; y < t->height(); ++y)
    for (int x = 0; x < t->width(); ++x)
      if (t->pixels().at(static_cast<std::size_t>((y * t->width() + x) * 4 + 3)) > 0)
        x0 = std::min(x0, x), x1 = std::max(x1, x + 1), y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
  const float unit = look.characterSize / 100.0f * scale;
  const float w = static_cast<float>(t->width()) / 2, h = static_cast<float>(t->height()) / 2;
  // Picture rows run down; the text's y runs up.
  return {(static_cast<float>(x0) - w) * unit, (h - static_cast<float>(y1)) * unit, (static_cast<float>(x1) - w) * unit,
          (h - static_cast<float>(y0)) * unit};
}

TEST(ClueTextFit, EveryNumberOfATriangleStaysOnItsTop) {
  auto fonts =
      engine::render::TextRasterizer::FromResources(engine::ResourceFolder(engine::ResourceFolder::DefaultRoot()));
  // A triangle has three neighbours: it shows 3 down to -3, and "0" pulses when satisfied.
  const struct {
    const char* text;
    float scale;
  } shown[] = {{"0", game::kCluePulseScale}, {"1", 1}, {"2", 1}, {"3", 1}, {"-1", 1}, {"-2", 1}, {"-3", 1}};
  const game::ClueTextSize look = game::ClueTextOf(3);
  for (const auto& s : shown) {
    const InkBox ink = InkOf(*fonts, s.text, look, s.scale);
    EXPECT_TRUE(game::InkFitsTriangle(ink))
        << s.text << " reaches " << ink.left << ".." << ink.right << " across, " << ink.bottom << ".." << ink.top;
  }
  // The size it had before reached over the rim with its over-full numbers.
  EXPECT_FALSE(game::InkFitsTriangle(InkOf(*fonts, "-1", {72, 0.5f}, 1)));
}

TEST(ClueTextFit, TheTopBothWaysOfATriangleShareIsAHexagon) {
  const float r = game::kTriangleInkRadius;
  const struct {
    InkBox ink;
    bool fits;
  } cases[] = {
      {{-0.01f, -0.01f, 0.01f, 0.01f}, true},
      {{-0.3f * r, -r, 0.3f * r, r}, true},                  // full height, narrow
      {{-0.3f * r, -r * 1.05f, 0.3f * r, r}, false},         // over the flat side below
      {{-1.05f * r, -0.1f * r, 1.05f * r, 0.1f * r}, true},  // wide near the middle
      {{-1.1f * r, -0.1f * r, 1.1f * r, 0.5f * r}, false},   // a corner over a slanted side
  };
  for (const auto& c : cases)
    EXPECT_EQ(game::InkFitsTriangle(c.ink), c.fits)
        << c.ink.left << " " << c.ink.bottom << " " << c.ink.right << " " << c.ink.top;
}

}  // namespace
