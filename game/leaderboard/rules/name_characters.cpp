/*
 * Sorts typed text into characters the fonts can draw and those they can't, and words the hints
 * about a name's length and losses. SplitDrawable takes one byte sequence at a time, decodes it
 * and asks the coverage; its refused list is what RefusedCharactersHint takes.
 */
#include "game/leaderboard/rules/name_characters.hpp"

#include <cstdio>

#include "engine/core/utf8.hpp"

namespace game {
namespace {

/// Bytes of the sequence a lead byte starts (1 for a stray byte, which then stands alone).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  // Bytes from 0xF8 up fail the test above and end here as stray bytes of length 1.
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

DrawableSplit SplitDrawable(std::string_view utf8, const engine::GlyphCoverage& coverage) {
  DrawableSplit out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    // Capping at the bytes left keeps a sequence cut short by the end of the text in range; n is
    // at least 1, so the loop always advances.
    const std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
    const std::string_view one = utf8.substr(i, n);
    const std::vector<char32_t> code = engine::CodePoints(one);
    if (code.size() == 1 && coverage.Covers(code.front())) {
      out.kept += one;
    } else {
      out.refused.push_back(code.size() == 1 ? code.front() : U'\uFFFD');
    }
    i += n;
  }
  return out;
}

std::string NameLengthHint(std::size_t characters, int limit) {
  const std::string of = std::to_string(limit) + " CHARACTERS";
  return "YOUR NAME \u00B7 " + (characters == 0 ? "UP TO " + of : std::to_string(characters) + " OF " + of);
}

std::string RefusedCharactersHint(const std::vector<char32_t>& refused) {
  constexpr std::size_t kNamed = 3;
  std::string names;
  for (std::size_t k = 0; k < refused.size() && k < kNamed; ++k) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(refused[k]));
    names += (k ? " " : "") + std::string(code);
  }
  if (refused.size() > kNamed) names += " \u2026";
  return names + " CAN'T BE SHOWN: LEFT OUT";
}

}  // namespace game
