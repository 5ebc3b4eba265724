/*
 * Builds a text record of number:name lines and looks names up in it by number. RecordDrawnLevel
 * returns the new text, which has to be passed into the next call.
 */
#include "game/levels/rules/drawn_levels.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace game;

// In the last row x is no number, :Level2 has none, 182: has no name and 7 has no colon, so only
// 183 survives.
TEST(DrawnLevels, TheRecordKeepsTheLastLevelsByNumberAndSkipsWhatItCannotRead) {
  struct Case {
    const char* what;
    std::string record;
    int number;
    std::string name;
    std::string after;
  } cases[] = {
      {"the first", "", 180, "Level030", "180:Level030"},
      {"a second, newest last", "180:Level030", 181, "Level041", "180:Level030\n181:Level041"},
      {"a number again replaces its line", "180:Level030\n181:Level041", 180, "Level052", "181:Level041\n180:Level052"},
      {"unreadable lines go", "x:Level1\n:Level2\n182:\n7\n183:Level3", 184, "Level4", "183:Level3\n184:Level4"},
  };
  for (const Case& c : cases) EXPECT_EQ(RecordDrawnLevel(c.record, c.number, c.name), c.after) << c.what;

  std::string record;
  // Numbers 1 to kDrawnLevelsKept + 3 go in, so 1, 2 and 3 fall out and 4 is the oldest left.
  for (int n = 1; n <= kDrawnLevelsKept + 3; ++n) record = RecordDrawnLevel(record, n, "L" + std::to_string(n));
  EXPECT_EQ(DrawnLevelAt(record, 3), std::nullopt) << "the oldest are dropped";
  EXPECT_EQ(DrawnLevelAt(record, 4), "L4");
  EXPECT_EQ(DrawnLevelAt(record, kDrawnLevelsKept + 3), "L" + std::to_string(kDrawnLevelsKept + 3));
  EXPECT_EQ(DrawnLevelAt("", 1), std::nullopt);
}
