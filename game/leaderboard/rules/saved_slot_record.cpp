/*
 * Writes a standings row as slash-separated text and reads it back with checks. Parsing splits at
 * every slash first and then tests the fields in order, so the refusal names the first one that
 * fails; the caller tells a record from a refusal by the alternative the variant holds.
 */
#include "game/leaderboard/rules/saved_slot_record.hpp"

#include <charconv>
#include <vector>

#include "game/leaderboard/rules/utf16_length.hpp"

namespace game {

std::string FormatSavedSlot(const std::string& rankText, int flagIndex, const std::string& nameText,
                            const std::string& scoreText) {
  return rankText + "/" + std::to_string(flagIndex) + "/" + nameText + "/" + scoreText;
}

std::optional<int> ParseWholeNumber(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars accepts a leading minus but no plus, so one plus is stepped over first.
  if (begin != end && *begin == '+') ++begin;
  int value = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  // The parse must reach the end of the text, so "12a" is refused; a number too large for an int
  // is refused through ec.
  if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
  return value;
}

std::variant<SavedSlotRecord, std::string> ParseSavedSlot(const std::string& text, int flagCount) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find('/', from);
    pieces.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  if (pieces.size() < 4) return "it has " + std::to_string(pieces.size()) + " fields, not 4";
  const auto rank = ParseWholeNumber(pieces[0]);
  if (!rank) return "its rank '" + pieces[0] + "' is not a number";
  const auto flag = ParseWholeNumber(pieces[1]);
  if (!flag) return "its flag index '" + pieces[1] + "' is not a number";
  if (*flag < 0 || *flag >= flagCount)
    return "its flag index " + pieces[1] + " is outside the " + std::to_string(flagCount) + " flags";
  const auto score = ParseWholeNumber(pieces[3]);
  if (!score) return "its score '" + pieces[3] + "' is not a number";
  // The score is rewritten from its parsed value, so "+007" comes back as "7".
  return SavedSlotRecord{*rank, *flag, CutToUtf16Length(pieces[2], kMaxSavedNameLength), std::to_string(*score)};
}

}  // namespace game
