// A level file from any bytes: the record reader and the board's cells either take it or refuse it with
// an error; nothing else may happen (no crash, no undefined behaviour, no unbounded work). Whatever
// the direct reader takes, the document reader takes as the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/store/json_record.hpp"
#include "game/levels/rules/level_file_warnings.hpp"
#include "game/levels/rules/level_limits.hpp"
#include "game/levels/rules/level_type.hpp"
#include "tools/levelkit/board_cells.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  game::LevelType direct{};
  if (engine::json_detail::ReadRecordDirect(text, direct)) {
    try {
      const auto viaDocument =
          engine::ReadRecord<game::LevelType>(engine::json_detail::ParseText(text, "fuzz"), "fuzz");
      if (engine::WriteRecord(direct) != engine::WriteRecord(viaDocument)) std::abort();
    } catch (const engine::JsonRecordError&) {
      std::abort();  // taken directly, refused by the document
    }
  }
  try {
    const game::LevelType level = engine::ReadRecordFromText<game::LevelType>(text, "fuzz");
    // What the game checks before it builds a file.
    if (game::LevelLimitProblem(level)) return 0;
    (void)game::LevelFileWarnings(level);
    (void)game::ClampMoveLimit(level.HardLevelMoveNumber);
    game::levelkit::RequireCellLists(level);
    const game::levelkit::BoardCells cells(level);
    for (int c = 0; c < static_cast<int>(cells.cells().size()); ++c) (void)cells.NeighbourCells(c);
    (void)engine::WriteRecord(level);
  } catch (const std::runtime_error&) {
    // refused with a reason: fine
  }
  return 0;
}
