// LevelType: the record a level file is the JSON form of, one board or a container of parts.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/store/json_record.hpp"

namespace game {

/// Members in file order. There are no defaults: a member missing from a file reads as zero,
/// empty text or an empty list. Per-cell lists hold at least BlockNumber entries in a good file;
/// the Active colour lists may be empty.
struct LevelType {
  int LevelStyleNumber;  // 3 triangles, 4 squares, 6 hexagons
  std::string LevelName;
  int LevelNumber;
  float RotationLevel;     // degrees of yaw of the view about this board
  float dailyLevelNumber;  // minutes: the time limit when played as a daily level
  int BlockNumber;
  std::vector<float> BlockRotation;
  std::vector<std::string> BlockName;  // "x,y"
  std::vector<float> BlockX;
  std::vector<float> BlockY;
  std::vector<float> BlockZ;
  std::vector<int> BlockType;               // 1 drawable, 2 not drawable, 3 clue, 4 bomb
  std::vector<int> BlockSelectedOpenClose;  // 1: part of the solution
  std::vector<float> BlockR;
  std::vector<float> BlockG;
  std::vector<float> BlockB;
  std::vector<float> BlockRActive;
  std::vector<float> BlockGActive;
  std::vector<float> BlockBActive;
  int HardLevelInt;
  int HardLevelMoveNumber;
  int MultiLevel;  // 1: a container; its parts are the files named in LevelNames
  std::vector<std::string> LevelNames;
  int UnlockAblelevel;
  std::vector<engine::Vec3> LevelPoses;
  int BonusLevel;  // 1: a stack level
  std::vector<float> StackObjectPosX;
  std::vector<float> StackObjectPosY;
  std::vector<float> StackObjectPosZ;
  std::vector<int> StackObjectStackAmount;
  std::vector<float> StackObjectColorR;
  std::vector<float> StackObjectColorG;
  std::vector<float> StackObjectColorB;

  static constexpr auto kFields = std::make_tuple(
      engine::JsonField("LevelStyleNumber", &LevelType::LevelStyleNumber),
      engine::JsonField("LevelName", &LevelType::LevelName), engine::JsonField("LevelNumber", &LevelType::LevelNumber),
      engine::JsonField("RotationLevel", &LevelType::RotationLevel),
      engine::JsonField("dailyLevelNumber", &LevelType::dailyLevelNumber),
      engine::JsonField("BlockNumber", &LevelType::BlockNumber),
      engine::JsonField("BlockRotation", &LevelType::BlockRotation),
      engine::JsonField("BlockName", &LevelType::BlockName), engine::JsonField("BlockX", &LevelType::BlockX),
      engine::JsonField("BlockY", &LevelType::BlockY), engine::JsonField("BlockZ", &LevelType::BlockZ),
      engine::JsonField("BlockType", &LevelType::BlockType),
      engine::JsonField("BlockSelectedOpenClose", &LevelType::BlockSelectedOpenClose),
      engine::JsonField("BlockR", &LevelType::BlockR), engine::JsonField("BlockG", &LevelType::BlockG),
      engine::JsonField("BlockB", &LevelType::BlockB), engine::JsonField("BlockRActive", &LevelType::BlockRActive),
      engine::JsonField("BlockGActive", &LevelType::BlockGActive),
      engine::JsonField("BlockBActive", &LevelType::BlockBActive),
      engine::JsonField("HardLevelInt", &LevelType::HardLevelInt),
      engine::JsonField("HardLevelMoveNumber", &LevelType::HardLevelMoveNumber),
      engine::JsonField("MultiLevel", &LevelType::MultiLevel), engine::JsonField("LevelNames", &LevelType::LevelNames),
      engine::JsonField("UnlockAblelevel", &LevelType::UnlockAblelevel),
      engine::JsonField("LevelPoses", &LevelType::LevelPoses), engine::JsonField("BonusLevel", &LevelType::BonusLevel),
      engine::JsonField("StackObjectPosX", &LevelType::StackObjectPosX),
      engine::JsonField("StackObjectPosY", &LevelType::StackObjectPosY),
      engine::JsonField("StackObjectPosZ", &LevelType::StackObjectPosZ),
      engine::JsonField("StackObjectStackAmount", &LevelType::StackObjectStackAmount),
      engine::JsonField("StackObjectColorR", &LevelType::StackObjectColorR),
      engine::JsonField("StackObjectColorG", &LevelType::StackObjectColorG),
      engine::JsonField("StackObjectColorB", &LevelType::StackObjectColorB));
};

/// Kind codes of BlockType.
enum class BlockKind { Drawable = 1, NotDrawable = 2, Number = 3, Bomb = 4 };

/// A file colour channel as the builder stores it: truncate(c * 255), low eight bits, / 255.
/// So 0.5 reads 127/255, 1.0 stays 1.0 and 1.5 wraps to 126/255.
float QuantiseChannel(float c);
engine::Color QuantiseColor(float r, float g, float b);

}  // namespace game
