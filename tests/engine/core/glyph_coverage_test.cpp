// The coverage set: ranges merged into a sorted, disjoint list, and the test of one character.
#include "engine/core/glyph_coverage.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(GlyphCoverage, RangesMergeAndCharactersAreFoundAtTheirEdges) {
  // Out of order, overlapping, touching, and one empty range (first after last).
  const GlyphCoverage g({{0x61, 0x7A}, {0x20, 0x20}, {0x41, 0x5A}, {0x5B, 0x60}, {0x300, 0x2FF}, {0x70, 0x80}});
  EXPECT_EQ(g.ranges(), (std::vector<GlyphCoverage::Range>{{0x20, 0x20}, {0x41, 0x80}}));
  struct Case {
    char32_t c;
    bool covered;
  };
  for (const Case k : {Case{0x1F, false}, Case{0x20, true}, Case{0x21, false}, Case{0x40, false}, Case{0x41, true},
                       Case{0x80, true}, Case{0x81, false}, Case{0x2FF, false}, Case{0x10FFFF, false}})
    EXPECT_EQ(g.Covers(k.c), k.covered) << std::hex << static_cast<unsigned>(k.c);
  EXPECT_FALSE(GlyphCoverage().Covers(0));
}

TEST(GlyphCoverage, AnIntersectionKeepsWhatBothCover) {
  const GlyphCoverage a({{0x10, 0x20}, {0x30, 0x40}, {0x100, 0x100}});
  const GlyphCoverage b({{0x18, 0x34}, {0x3F, 0x200}});
  EXPECT_EQ(a.Intersect(b).ranges(),
            (std::vector<GlyphCoverage::Range>{{0x18, 0x20}, {0x30, 0x34}, {0x3F, 0x40}, {0x100, 0x100}}));
  EXPECT_TRUE(a.Intersect(GlyphCoverage()).empty());
}

TEST(GlyphCoverage, APredicateIsReadOverEveryCodePoint) {
  const GlyphCoverage g =
      GlyphCoverage::FromPredicate([](char32_t c) { return (c >= 0x30 && c <= 0x39) || c == 0x10FFFF; });
  EXPECT_EQ(g.ranges(), (std::vector<GlyphCoverage::Range>{{0x30, 0x39}, {0x10FFFF, 0x10FFFF}}));
}

}  // namespace
}  // namespace engine
