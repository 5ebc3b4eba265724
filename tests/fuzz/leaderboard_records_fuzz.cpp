// Saved standings rows from any bytes (the first byte is the number of flags): a record is read or
// refused with a reason, never out of range, and a record read back writes out and reads again the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "game/leaderboard/rules/saved_slot_record.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int flags = data[0];
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto read = game::ParseSavedSlot(text, flags);
  if (const auto* reason = std::get_if<std::string>(&read)) {
    if (reason->empty()) std::abort();
    return 0;
  }
  const game::SavedSlotRecord& r = std::get<game::SavedSlotRecord>(read);
  if (r.flagIndex < 0 || r.flagIndex >= flags) std::abort();
  if (r.name.find('/') != std::string::npos || !game::ParseWholeNumber(r.score)) std::abort();
  const auto again =
      game::ParseSavedSlot(game::FormatSavedSlot(std::to_string(r.rank), r.flagIndex, r.name, r.score), flags);
  const auto* same = std::get_if<game::SavedSlotRecord>(&again);
  if (!same || same->rank != r.rank || same->flagIndex != r.flagIndex || same->name != r.name || same->score != r.score)
    std::abort();
  return 0;
}
