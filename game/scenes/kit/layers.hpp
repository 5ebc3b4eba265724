// The physics layers of the game scene.
#pragma once

#include <cstdint>

namespace game {

inline constexpr int kBlockLayer = 8;   // the touchable cell meshes
inline constexpr int kStackLayer = 9;   // stack pieces
inline constexpr int kPlaneLayer = 10;  // the drag plane of stack play

inline constexpr std::uint32_t MaskOf(int layer) { return 1u << layer; }

}  // namespace game
