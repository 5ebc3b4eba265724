// The direction of a trail connector between two neighbouring cells of a stack level.
#pragma once

namespace game {

/// Cells of one row share their world z; rows of a board lie at least half a unit apart.
inline constexpr float kSameRowTolerance = 0.25f;

/// The y angle, in degrees, that the segment template's connector art needs to point from the
/// cell at (fromX, fromZ) to its neighbour at (toX, toZ), on the world x-z plane: 60 along +x,
/// 240 along -x; to a neighbour in another row 0 (ahead, right), 180 (behind, left), 300 (ahead,
/// left) or 120 (behind, right). The row is told by the z difference itself: rows do not fall on
/// whole units, so two rows can share a whole-unit part of z.
constexpr float ConnectorAngle(float fromX, float fromZ, float toX, float toZ) {
  const float dx = toX - fromX;
  const float dz = toZ - fromZ;
  if (dz < kSameRowTolerance && dz > -kSameRowTolerance) {
    if (dx > 0) return 60;
    if (dx < 0) return 240;
    return 0;
  }
  if (dx > 0) return dz > 0 ? 0 : 120;
  if (dx < 0) return dz > 0 ? 300 : 180;
  return 0;
}

}  // namespace game
