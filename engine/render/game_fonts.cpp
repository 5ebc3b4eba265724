/*
 * Looks up the regular and bold fonts in the resource folder, throws when either is absent, and
 * derives the two fallback paths beside them without checking that those files exist.
 */
#include "engine/render/game_fonts.hpp"

#include <stdexcept>

#include "engine/store/resource_folder.hpp"

namespace engine::render {

GameFontFiles FindGameFonts(const ResourceFolder& resources) {
  const auto regular = resources.Find("fonts/DejaVuSans.ttf");
  const auto bold = resources.Find("fonts/DejaVuSans-Bold.ttf");
  if (!regular || !bold)
    throw std::runtime_error("the fonts are missing from the resource folder (fonts/DejaVuSans*.ttf)");
  return {*regular, *bold, regular->parent_path() / "fallback" / regular->filename(),
          bold->parent_path() / "fallback" / bold->filename()};
}

}  // namespace engine::render
