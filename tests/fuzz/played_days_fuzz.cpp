// The played-days file from any bytes: it parses or is refused as broken, and what parses writes back
// as aligned lists that read again the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/store/json_record.hpp"
#include "game/daily/rules/played_days_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  game::DailySave save;
  try {
    save = game::PlayedDaysFile::Parse(text).save;
  } catch (const game::BrokenPlayedDaysFile&) {
    return 0;
  }
  if (save.PlayedMonth.size() != save.size() || save.PlayedYear.size() != save.size()) std::abort();
  const game::PlayedDaysFile::Content read = game::PlayedDaysFile::Parse(engine::WriteRecord(save));
  const game::DailySave& again = read.save;
  if (!read.unequalLists.empty()) std::abort();
  if (again.PlayedDay != save.PlayedDay || again.PlayedMonth != save.PlayedMonth || again.PlayedYear != save.PlayedYear)
    std::abort();
  return 0;
}
