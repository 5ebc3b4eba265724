// PngEncoder: the platform's PNG writer behind WritePng (libpng natively, SDL_image in the browser).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace engine::render {

/// Writes a picture WritePng has checked (rgba holds width * height * 4 bytes, both positive).
/// Returns why it could not, leaving no file behind.
std::optional<std::string> EncodePng(const std::filesystem::path& file, int width, int height,
                                     std::span<const std::uint8_t> rgba, bool bottomUp);

}  // namespace engine::render
