// MaterialHolder: one level base's board settings (level number, rotation, style, daily time).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine::render {
class Material;
}

namespace game {

/// On each level base. Turns the view once about its board when asked (LevelRotateBool) and the
/// board has a rotation.
class MaterialHolder : public engine::Component {
 public:
  // Authored material slots; nothing reads them.
  std::shared_ptr<engine::render::Material> DrawableMat, NotDrawableMat, NumberMat, DisableMat, BombMat, NormalMat;
  int LevelNunber = 0;
  float RotationLevel = 0;  // degrees of yaw
  int BombNumber = 0;
  float dailyLevelTime = 0;  // minutes
  int LevelStyle = 0;        // 3, 4 or 6
  int HardLevelInt = 0;
  int HardLevelMoveNumber = 0;
  int TotalBlock = 0;
  float TotalX = 0;
  float TotalZ = 0;
  bool LevelRotateBool = false;
  std::vector<engine::Vec3> StackObjectPoses;
  std::vector<int> StackObjectStackAmounts;
  std::vector<engine::Color> StackObjectColors;

  /// A board of exactly this many cells is never turned.
  static constexpr int kNeverTurnedCellCount = 207;

  /// Turns the main camera about the vertical axis through the board's centre by RotationLevel,
  /// and the light by the same yaw.
  void LevelRotate();

 protected:
  void Update() override;
};

}  // namespace game
