// M_StackMesh: one segment of a stack piece, with its line and two half connectors.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace game {

/// Children of the segment: 0 the line, 1 the connector toward the cell the piece came from,
/// 2 the connector toward the cell it went to. A straight run merges both connectors into the line.
class M_StackMesh : public engine::Component {
 public:
  static constexpr int kLineChild = 0;
  static constexpr int kFromChild = 1;
  static constexpr int kToChild = 2;

  engine::Ref<engine::GameObject> Line;
  engine::Ref<engine::GameObject> Dot1;
  engine::Ref<engine::GameObject> Dot2;

  /// Shows connector `child` (1 or 2) pointing at `angle` degrees. The angle is kept as set, so
  /// the straight-run test compares whole degrees rather than a rotation read back.
  void PointConnector(int child, float angle);
  float ConnectorAngle(int child) const { return child == kFromChild ? fromAngle_ : toAngle_; }
  /// Hides connector `child` (1 or 2); a line that stood for both gives way to the other one.
  void HideConnector(int child);

 protected:
  void Awake() override;
  void Update() override;

 private:
  float fromAngle_ = 0;
  float toAngle_ = 0;
};

}  // namespace game
