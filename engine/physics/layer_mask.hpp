// Layer masks: which of the 32 object layers a physics query considers.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace engine::physics {

inline constexpr int kLayerCount = 32;
/// Layer 2 is left out of ray casts that name no mask.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

/// The mask of one layer, 0..31; throws std::out_of_range for any other number.
constexpr std::uint32_t LayerMask(int layer) {
  if (layer < 0 || layer >= kLayerCount) throw std::out_of_range("layer outside 0..31");
  return std::uint32_t{1} << layer;
}

/// The mask of several layers.
template <class... Layers>
constexpr std::uint32_t LayerMask(int first, Layers... rest) {
  return (LayerMask(first) | ... | LayerMask(rest));
}

/// A layer outside 0..31 is in no mask.
constexpr bool InLayerMask(int layer, std::uint32_t mask) {
  return layer >= 0 && layer < kLayerCount && (mask & (std::uint32_t{1} << layer)) != 0;
}

inline constexpr std::uint32_t kDefaultRaycastLayers = kAllLayers & ~LayerMask(kIgnoreRaycastLayer);

}  // namespace engine::physics
