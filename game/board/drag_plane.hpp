// DragPlane: keeps the plane that stack drags are measured on at the depth where a step comes
// as the hand reaches the next cell.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "game/board/rules/ray_reach.hpp"

namespace game {

/// A drag step needs 1.5 units of travel on the drag plane while neighbouring cells are 1 unit
/// apart. Seen from the camera, a horizontal plane below the cells' top faces magnifies travel
/// over the board by (camera height − plane height) / (camera height − face height), so the plane
/// sits where one cell of travel reads as `kTravelPerCell` units. In a stack level it follows the
/// camera, which the level start moves, and stays within the drag ray's reach over every cell.
class DragPlane : public engine::Component {
 public:
  /// Fraction of the way to the next cell at which the step comes: a hand that stops a little
  /// short of a cell's centre still gets there, and the drift stays small over a long drag.
  static constexpr float kStepAt = 0.94f;
  static constexpr float kCellSpacing = 1.0f;  // hexagon neighbours, centre to centre
  static constexpr float kStepTravel = 1.5f;   // plane travel of one drag step
  static constexpr float kTravelPerCell = kStepTravel / (kStepAt * kCellSpacing);
  /// The drag's ray casts reach this far; the plane stays a little nearer.
  static constexpr float kRayReach = kBoardRayReach;

  /// World height of the cells' top faces, where the hand touches the board.
  float surfaceY = 0.25f;

  /// The plane height for a camera at `cameraY` whose ray to the farthest point a drag may
  /// reach falls by `steepest` per unit of its length: magnified as much as that ray can still
  /// reach the plane. The surface itself when the camera is not above it.
  static float HeightFor(float cameraY, float surfaceY, float steepest);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Follow();

  bool placed_ = false;
  engine::Vec3 cameraAt_{0, 0, 0};
};

}  // namespace game
