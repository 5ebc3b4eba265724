// Which typed texts can be a player's name.
#pragma once

#include <string>

namespace game {

/// False for an empty text and for one made only of blanks: every Unicode white space (the space,
/// tabs and line breaks, U+00A0, U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F,
/// U+3000) and the invisible U+180E, U+200B, U+2060 and U+FEFF. Any other text is taken as typed.
bool IsAcceptedPlayerName(const std::string& utf8);

}  // namespace game
