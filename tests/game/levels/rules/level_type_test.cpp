/*
 * Checks how a level record is read from JSON text and how its colours are rounded. Small inline
 * texts cover absent, unknown and wrongly typed members, and a table covers the colour channels.
 * The last test reads each file in the level folder along two paths, straight from the text and
 * through a parsed document, and compares the records by writing both out again.
 */
#include "game/levels/rules/level_type.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace game;

TEST(LevelType, MissingMembersReadAsZeroAndTypesAreChecked) {
  // "Unknown" has no matching member and is passed over, while the absent BlockX and HardLevelInt
  // come out empty and zero. The integer 90 is accepted for a float.
  const auto level = engine::ReadRecordFromText<LevelType>(
      R"({"LevelStyleNumber":4,"BlockNumber":2,"BlockName":["0,0","1,0"],"Unknown":1,"RotationLevel":90})", "Tiny");
  EXPECT_EQ(level.LevelStyleNumber, 4);
  EXPECT_EQ(level.BlockName.size(), 2u);
  EXPECT_FLOAT_EQ(level.RotationLevel, 90);
  EXPECT_TRUE(level.BlockX.empty());
  EXPECT_EQ(level.HardLevelInt, 0);
  try {
    // One string among the numbers fails the whole read. The error carries the source name given
    // here, and its member text need only contain "BlockX".
    engine::ReadRecordFromText<LevelType>(R"({"BlockX":[0, "one"]})", "Broken");
    FAIL();
  } catch (const engine::JsonRecordError& e) {
    EXPECT_EQ(e.source(), "Broken");
    EXPECT_NE(e.member().find("BlockX"), std::string::npos);
  }
}

TEST(LevelType, ColourChannelsAreQuantisedToEightBits) {
  // A channel is scaled by 255, cut down to an integer and kept to its low eight bits, so it wraps
  // instead of clamping: 0.5 gives 127.5, hence 127, and 1.5 gives 382, hence 382 - 256 = 126.
  struct Case {
    float in, out;
  } cases[] = {
      {0.5f, 127 / 255.0f}, {1.0f, 1.0f}, {1.5f, 126 / 255.0f}, {0.0f, 0.0f}, {0.999f, 254 / 255.0f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(QuantiseChannel(c.in), c.out) << c.in;
  EXPECT_EQ(QuantiseColor(0.5f, 1, 0).a, 1.0f);
}

TEST(LevelType, EveryShippedLevelReadsStraightFromItsTextAsThroughTheDocument) {
  int files = 0;
  // The path is relative, so the test has to run from the directory that holds "assets".
  for (const auto& entry : std::filesystem::directory_iterator("assets/LevelJsons")) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    LevelType direct{};
    ASSERT_TRUE(engine::json_detail::ReadRecordDirect(text.str(), direct));
    const auto viaDocument = engine::ReadRecord<LevelType>(engine::json_detail::ParseText(text.str(), name), name);
    // The written form keeps every float to the bit (shortest digits that read back, signed zeros).
    EXPECT_EQ(engine::WriteRecord(direct), engine::WriteRecord(viaDocument));
    ++files;
  }
  // Without this floor, a nearly empty folder would pass with hardly anything compared.
  EXPECT_GT(files, 200);
}
