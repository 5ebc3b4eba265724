// Which typed characters a name takes, and what the name field says.
#include "game/leaderboard/rules/name_characters.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

// Latin letters, the space, "ë" and the snowman.
const engine::GlyphCoverage kCoverage({{0x20, 0x7E}, {0xEB, 0xEB}, {0x2603, 0x2603}});

TEST(NameCharacters, OnlyTheCharactersTheFontsDrawAreKept) {
  struct Case {
    const char* typed;
    const char* kept;
    std::vector<char32_t> refused;
  };
  const Case cases[] = {
      {"Zo\u00EB", "Zo\u00EB", {}},
      {"Zo\u00EB \u6F22\u5B57 \u2603", "Zo\u00EB  \u2603", {0x6F22, 0x5B57}},
      {"\U0001F600", "", {0x1F600}},
      {"a\xFF"
       "b",
       "ab",
       {0xFFFD}},  // a stray byte is no character the fonts draw
      {"", "", {}},
  };
  for (const Case& c : cases) {
    const DrawableSplit s = SplitDrawable(c.typed, kCoverage);
    EXPECT_EQ(s.kept, c.kept) << c.typed;
    EXPECT_EQ(s.refused, c.refused) << c.typed;
  }
}

TEST(NameCharacters, TheFieldSaysItsLengthAndWhatItLeftOut) {
  EXPECT_EQ(NameLengthHint(0, 16), "YOUR NAME \u00B7 UP TO 16 CHARACTERS");
  EXPECT_EQ(NameLengthHint(5, 16), "YOUR NAME \u00B7 5 OF 16 CHARACTERS");
  EXPECT_EQ(RefusedCharactersHint({0x6F22}), "U+6F22 CAN'T BE SHOWN: LEFT OUT");
  EXPECT_EQ(RefusedCharactersHint({0x41, 0x1F600, 0x6F22, 0x5B57}),
            "U+0041 U+1F600 U+6F22 \u2026 CAN'T BE SHOWN: LEFT OUT");
}

}  // namespace
}  // namespace game
