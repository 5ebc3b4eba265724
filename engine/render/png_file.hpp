// PNG files: writing a picture held in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace engine::render {

/// Writes `width` x `height` RGBA8 pixels with straight alpha. `bottomUp`: the first row in memory
/// is the picture's bottom one, as GL reads a framebuffer. Compressed for speed rather than size:
/// a screenshot is written while the player waits. False, with a warning naming the file, when it
/// cannot be written; no partial file is left behind.
bool WritePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba,
              bool bottomUp = false);

}  // namespace engine::render
