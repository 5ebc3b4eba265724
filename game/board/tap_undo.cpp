// M_Input: taking presses of tap play back.
#include <limits>

#include "engine/core/checked_int.hpp"
#include "engine/ui/text.hpp"
#include "game/board/block.hpp"
#include "game/board/m_input.hpp"

namespace game {

int M_Input::UndoSteps() const {
  // Stack levels and ended games report no steps, whatever the history still holds.
  if (StackControlPart || IsGameEnded) return 0;
  return static_cast<int>(undo_.Steps());
}

// A press that has already switched a cell blocks undo until it ends, since its switches are not a
// step yet and taking back an older step would mix the two.
bool M_Input::CanUndo() const { return GatesOpen() && UndoSteps() > 0 && !undo_.PressSwitched(); }

void M_Input::Undo() {
  if (!CanUndo()) return;
  const std::optional<StepUndone> step = undo_.TakeBack();
  if (!step) return;
  for (const CellSwitch& s : step->restore) {
    // A recorded cell that no longer matches the lists is skipped, and the rest of the step is
    // still restored.
    if (s.cell.part < 0 || s.cell.part >= static_cast<int>(blockLists.size())) continue;
    const BlockLists& lists = blockLists[static_cast<std::size_t>(s.cell.part)];
    if (s.cell.index < 0 || s.cell.index >= static_cast<int>(lists.cells.size())) continue;
    if (Block* b = lists.cells[static_cast<std::size_t>(s.cell.index)].Get()) b->SetSwitched(s.wasOn);
  }
  // Moves are counted per switch, not per cell: a cell crossed twice at a cost each time is
  // restored once but gives 2 moves back. ClampedAdd holds the sum within int.
  if (hardLevel.HardLevel && step->moves > 0) {
    hardLevel.HardLevelMoveNumber = engine::ClampedAdd(
        hardLevel.HardLevelMoveNumber, step->moves, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (hardLevel.MoveText) hardLevel.MoveText->SetText(std::to_string(hardLevel.HardLevelMoveNumber));
  }
  // The board is checked as after any press, with no note: nothing was touched.
  TouchedBlock.Reset();
  CheckGame();
}

}  // namespace game
