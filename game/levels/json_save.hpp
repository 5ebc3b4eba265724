// JsonSave and MultiLevelInfo: the authoring companions that write level files and compose containers.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "game/levels/rules/level_type.hpp"

namespace game {

/// Writes a LevelType as a level file in the compact form the game reads. Authoring only.
class JsonSave : public engine::Component {
 public:
  /// Where files go: <folder>/<LevelName>.json.
  std::filesystem::path folder = "Assets/Resources/LevelJsons";

  /// Replaces the file of levelType.LevelName. The name becomes a file name, so one that could
  /// leave the folder (a separator, "..", a leading dot, a control character) is refused with
  /// std::invalid_argument instead of writing anywhere else. Returns the path written.
  std::filesystem::path Json_Save(const LevelType& levelType) const;
};

/// Names and positions for composing a container by hand; nothing reads it at run time.
class MultiLevelInfo : public engine::Component {
 public:
  std::vector<std::string> MultiLevelNames;
  std::vector<engine::Vec3> UnlockableLevelsPositions;
};

}  // namespace game
