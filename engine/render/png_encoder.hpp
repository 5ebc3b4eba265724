// EncodePng: the platform's PNG writer behind WritePng (libpng natively, SDL_image in the browser).
#pragma once

#include <optional>
#include <string>

#include "engine/render/png_file.hpp"

namespace engine::render {

/// Rows asked of the source at a time.
inline constexpr int kPngBandRows = 32;

/// Writes a picture WritePng has checked (both sizes positive). Returns why it could not, leaving
/// no file behind.
std::optional<std::string> EncodePng(const std::filesystem::path& file, int width, int height,
                                     const PngBandSource& source);

}  // namespace engine::render
