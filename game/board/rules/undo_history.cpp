#include "game/board/rules/undo_history.hpp"

#include <algorithm>
#include <utility>

namespace game {

void UndoHistory::EndPress() {
  if (open_.empty()) return;
  steps_.push_back(std::move(open_));
  open_.clear();
}

std::optional<StepUndone> UndoHistory::TakeBack() {
  if (steps_.empty()) return std::nullopt;
  const std::vector<CellSwitch> step = std::move(steps_.back());
  steps_.pop_back();
  StepUndone out;
  for (const CellSwitch& s : step) {
    if (s.costMove) ++out.moves;
    // A slide that crossed a cell twice: its first switch says how it was before the step.
    const bool seen =
        std::any_of(out.restore.begin(), out.restore.end(), [&](const CellSwitch& r) { return r.cell == s.cell; });
    if (!seen) out.restore.push_back(s);
  }
  return out;
}

void UndoHistory::Clear() {
  steps_.clear();
  open_.clear();
}

}  // namespace game
