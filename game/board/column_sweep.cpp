// ColumnSweep: the column-by-column walk behind the turn-over and lift animations.
#include "game/board/column_sweep.hpp"

#include "game/board/block.hpp"
#include "game/board/m_input.hpp"
#include "game/board/rules/grid_rules.hpp"
#include "game/common/my_sound_system.hpp"

namespace game {

// `input` is held by reference across the pauses, so it must outlive the routine; `act` and
// `pause` live in the coroutine's own frame.
engine::Routine ColumnSweep(const M_Input& input, int part, std::function<bool(Block&)> act, ColumnPause pause) {
  for (int y = 0; y < kGridHeight; ++y) {
    if (part < 0 || part >= static_cast<int>(input.blockLists.size())) co_return;
    bool acted = false;
    // `act` stands first in the `||` so it still runs on cells after one has acted; swapped, they
    // would be skipped.
    for (int x = 0; x < kGridWidth; ++x)
      if (Block* b = input.CellAt(part, x, y)) acted = act(*b) || acted;
    if (!acted) continue;
    if (pause.sound) MySoundSystem::PlaySound(pause.sound);
    co_await engine::WaitSeconds{pause.seconds};
  }
}

}  // namespace game
