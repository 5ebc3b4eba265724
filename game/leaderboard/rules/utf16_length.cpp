/*
 * Measures and cuts UTF-8 text in UTF-16 units by looking at lead bytes alone, without decoding
 * the characters.
 */
#include "game/leaderboard/rules/utf16_length.hpp"

namespace game {

int Utf16Length(const std::string& utf8) {
  int units = 0;
  for (const char ch : utf8) {
    const auto b = static_cast<unsigned char>(ch);
    if ((b & 0xC0) == 0x80) continue;  // a continuation byte
    units += b >= 0xF0 ? 2 : 1;        // four-byte sequences are surrogate pairs
  }
  return units;
}

std::string CutToUtf16Length(const std::string& utf8, int units) {
  int used = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if ((b & 0xC0) == 0x80) continue;
    used += b >= 0xF0 ? 2 : 1;
    // Here i is the lead byte of the character that doesn't fit, so the cut falls before it and
    // never inside a surrogate pair.
    if (used > units) return utf8.substr(0, i);
  }
  return utf8;
}

}  // namespace game
