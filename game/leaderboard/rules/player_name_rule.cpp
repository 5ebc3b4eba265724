/*
 * Decodes a name one UTF-8 character at a time and accepts it at the first one that isn't blank,
 * so only a text that is blank to its end is refused.
 */
#include "game/leaderboard/rules/player_name_rule.hpp"

namespace game {
namespace {

bool IsBlank(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || c == 0x180E ||
         (c >= 0x2000 && c <= 0x200B) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x2060 ||
         c == 0x3000 || c == 0xFEFF;
}

}  // namespace

bool IsAcceptedPlayerName(const std::string& utf8) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // The lead byte's high bits give the number of continuation bytes, or -1 when it can't start a
    // character.
    const int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    // A byte that starts no character, or a character cut short: shown as something.
    if (extra < 0 || i + static_cast<std::size_t>(extra) > utf8.size() - 1) return true;
    // The shifted mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for two, three or four
    // bytes. C2 A0 starts as 0x02 and becomes 0xA0.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return true;
      c = (c << 6) | (next & 0x3F);
    }
    if (!IsBlank(c)) return true;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return false;
}

}  // namespace game
