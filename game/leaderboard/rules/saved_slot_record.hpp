// Saved standings rows: "rank/flag index/name/score", e.g. 37/12/Nova/245, and their checks.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace game {

struct SavedSlotRecord {
  int rank = 0;
  int flagIndex = 0;
  std::string name;
  std::string score;
};

/// The four fields joined by "/", without escaping.
std::string FormatSavedSlot(const std::string& rankText, int flagIndex, const std::string& nameText,
                            const std::string& scoreText);

/// A name read back is cut to this many UTF-16 units: as long as a typed name (the field takes 16) or a shipped
/// rival's.
inline constexpr int kMaxSavedNameLength = 16;

/// A record read back, its score in plain decimal and its name cut to kMaxSavedNameLength. A name holding "/" splits
/// into more pieces: rank, flag and name are the first three and the score the fourth. Fewer than four pieces, a rank,
/// flag index or score that is not a number, or a flag index outside 0 .. flagCount - 1 gives the reason it was
/// refused.
std::variant<SavedSlotRecord, std::string> ParseSavedSlot(const std::string& text, int flagCount);

/// A whole decimal number (an optional sign, digits, nothing else) that fits an int.
std::optional<int> ParseWholeNumber(const std::string& text);

}  // namespace game
