// The characters the game's fonts can draw, read from the font files themselves.
#pragma once

#include <filesystem>

#include "engine/core/glyph_coverage.hpp"

namespace engine {
class ResourceFolder;
}

namespace engine::render {

/// Every character that has a glyph in the font file (its character map, as SDL_ttf reads it).
/// Throws std::runtime_error naming the file when it cannot be read as a font.
GlyphCoverage ReadFontCoverage(const std::filesystem::path& font);

/// What text in the game's fonts can show: characters that both the regular and the bold face
/// draw, each face with its whole font where that is there (TextRasterizer draws in it what the
/// cut font lacks). Read at the first call and again once the whole fonts have appeared; throws
/// as ReadFontCoverage does, and std::runtime_error when the fonts are missing.
const GlyphCoverage& GameFontCoverage(const ResourceFolder& resources);

}  // namespace engine::render
