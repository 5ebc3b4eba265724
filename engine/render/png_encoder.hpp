// EncodePng: the platform's PNG writer behind WritePng (libpng natively, SDL_image in the browser).
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "engine/render/png_file.hpp"

namespace engine::render {

/// Rows asked of the source at a time.
inline constexpr int kPngBandRows = 32;

/// Writes a picture WritePng has checked (both sizes positive) to `out`, a new file WritePng made
/// for it and closes. Returns why it could not.
std::optional<std::string> EncodePng(std::FILE* out, int width, int height, const PngBandSource& source);

}  // namespace engine::render
