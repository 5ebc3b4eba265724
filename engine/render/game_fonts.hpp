// The game's font files in the resource folder.
#pragma once

#include <filesystem>

namespace engine {
class ResourceFolder;
}

namespace engine::render {

struct GameFontFiles {
  std::filesystem::path regular, bold;
  /// The whole fonts, where the shipped ones are cut (in the browser they arrive after the first
  /// frame): the same names in the folder "fallback" beside them. They need not exist.
  std::filesystem::path fallbackRegular, fallbackBold;
};

/// "fonts/DejaVuSans.ttf" and "fonts/DejaVuSans-Bold.ttf" of the resource folder. Throws
/// std::runtime_error when either is missing.
GameFontFiles FindGameFonts(const ResourceFolder& resources);

}  // namespace engine::render
