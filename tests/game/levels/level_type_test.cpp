/*
 * Reads LevelType records from JSON text and checks the 8-bit rounding of colours. A member absent
 * from the text stays zero or empty and an unknown one is ignored, while a wrong type throws.
 */
#include <gtest/gtest.h>

#include "game/levels/level_type.hpp"

using namespace game;

TEST(LevelType, MissingMembersReadAsZeroAndTypesAreChecked) {
  const auto level = engine::ReadRecordFromText<LevelType>(
      R"({"LevelStyleNumber":4,"BlockNumber":2,"BlockName":["0,0","1,0"],"Unknown":1,"RotationLevel":90})", "Tiny");
  EXPECT_EQ(level.LevelStyleNumber, 4);
  EXPECT_EQ(level.BlockName.size(), 2u);
  EXPECT_FLOAT_EQ(level.RotationLevel, 90);
  EXPECT_TRUE(level.BlockX.empty());
  EXPECT_EQ(level.HardLevelInt, 0);
  try {
    engine::ReadRecordFromText<LevelType>(R"({"BlockX":[0, "one"]})", "Broken");
    FAIL();
  } catch (const engine::JsonRecordError& e) {
    EXPECT_EQ(e.source(), "Broken");
    EXPECT_NE(e.member().find("BlockX"), std::string::npos);
  }
}

// 0.5 * 255 = 127.5 is cut to 127; 1.5 * 255 = 382.5 becomes 382 and wraps to 382 - 256 = 126
// instead of stopping at 255.
TEST(LevelType, ColourChannelsAreQuantisedToEightBits) {
  struct Case { float in, out; } cases[] = {
      {0.5f, 127 / 255.0f}, {1.0f, 1.0f}, {1.5f, 126 / 255.0f}, {0.0f, 0.0f}, {0.999f, 254 / 255.0f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(QuantiseChannel(c.in), c.out) << c.in;
  EXPECT_EQ(QuantiseColor(0.5f, 1, 0).a, 1.0f);
}
