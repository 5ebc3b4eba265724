// Mipmap levels made on the CPU: a software rasteriser makes them with a shader it must first compile.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace engine::render {

/// The next level down of a `size` picture of premultiplied RGBA8 pixels: max(1, size / 2) on each
/// side, each pixel the area-weighted mean of the pixels it covers (a 2 x 2 mean on even sides).
/// Rows keep their order.
std::vector<std::uint8_t> NextMipmapLevel(std::span<const std::uint8_t> rgba, glm::ivec2 size);

}  // namespace engine::render
