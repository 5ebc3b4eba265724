// Which typed characters a player's name takes: those the game's fonts draw (no boxes on the
// standings), and what the name field says about its length and about what it left out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/glyph_coverage.hpp"

namespace game {

struct DrawableSplit {
  std::string kept;               // the drawable characters, in order, as typed (UTF-8)
  std::vector<char32_t> refused;  // the others, in order
};

/// Splits well-formed UTF-8 by `coverage`; a malformed byte counts as refused (U+FFFD).
DrawableSplit SplitDrawable(std::string_view utf8, const engine::GlyphCoverage& coverage);

/// "YOUR NAME · UP TO 16 CHARACTERS" while empty, "YOUR NAME · 5 OF 16 CHARACTERS" after.
std::string NameLengthHint(std::size_t characters, int limit);
/// "U+1F600 CAN'T BE SHOWN: LEFT OUT", the code points named (the font cannot show them), at
/// most three and then "…".
std::string RefusedCharactersHint(const std::vector<char32_t>& refused);

}  // namespace game
