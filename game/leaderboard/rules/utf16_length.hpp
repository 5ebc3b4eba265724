// Lengths of names in UTF-16 code units, as the name rules count them.
#pragma once

#include <string>

namespace game {

/// The length of a UTF-8 text in UTF-16 code units (characters beyond the basic plane count two).
int Utf16Length(const std::string& utf8);
/// The longest start of a UTF-8 text of at most `units` UTF-16 units, cut between characters.
std::string CutToUtf16Length(const std::string& utf8, int units);

}  // namespace game
