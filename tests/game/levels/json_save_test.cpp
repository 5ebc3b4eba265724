/*
 * Saves a level through a JsonSave component into a temporary folder, reads the text back as a
 * LevelType, then checks that unsuitable level names throw.
 */
#include "game/levels/json_save.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/scene.hpp"
#include "engine/platform/standalone_services.hpp"
#include "tests/support/log_capture.hpp"

using namespace game;

TEST(JsonSave, WritesTheCompactFileThatReadsBackAndRefusesUnsafeNames) {
  testsupport::TempDir dir;
  engine::StandaloneScene scene;
  auto& saver = scene.CreateObject("Saver").AddComponent<JsonSave>();
  saver.folder = std::filesystem::path(dir.path()) / "LevelJsons";
  LevelType level{};
  level.LevelName = "Mine";
  level.LevelStyleNumber = 6;
  level.BlockNumber = 1;
  level.BlockName = {"3,4"};
  level.RotationLevel = 90;
  const auto path = saver.Json_Save(level);
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // This check works only while no value set above contains a space.
  EXPECT_EQ(text.str().find(' '), std::string::npos);  // the compact form
  const auto back = engine::ReadRecordFromText<LevelType>(text.str(), "Mine");
  EXPECT_EQ(back.LevelStyleNumber, 6);
  EXPECT_EQ(back.BlockName, level.BlockName);
  EXPECT_FLOAT_EQ(back.RotationLevel, 90);
  for (const char* bad : {"../escape", "a/b", "", ".hidden", "c:d", "x\ny"}) {
    level.LevelName = bad;
    EXPECT_THROW(saver.Json_Save(level), std::invalid_argument) << bad;
  }
  // "../escape" would have landed here, one level above LevelJsons, so the exception must come
  // before anything is written.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.path()) / "escape.json"));
}
