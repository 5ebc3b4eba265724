// How far the board's pointer rays reach: a cell farther from the camera cannot be tapped or
// dragged onto, which level checks and the drag plane both keep to.
#pragma once

namespace game {

inline constexpr float kBoardRayReach = 100.0f;

}  // namespace game
