// The single-clue rules over a partial assignment, with an undo trail.
#include "tools/levelkit/clue_state.hpp"

namespace game::levelkit {

// Keeps, for each clue, how many marks it still needs and how many of its unknowns are open, so a
// clue can be judged without scanning its neighbours. Set updates these counters and queues the
// clues it touches; Propagate drains the queue, and its own calls to Set refill it. Undo walks the
// trail backwards to restore the counters, so a caller takes Mark before trying a value.
ClueState::ClueState(const TapBoard& board)
    : board_(board),
      values_(board.cellOfVar.size(), -1),
      need_(board.clueNumber),
      open_(board.varsOfClue.size()),
      queued_(board.varsOfClue.size(), 0),
      openVars_(board.VarCount()) {
  for (std::size_t c = 0; c < open_.size(); ++c) {
    open_[c] = static_cast<int>(board.varsOfClue[c].size());
    if (need_[c] < 0 || need_[c] > open_[c]) impossibleFromStart_ = true;
  }
  contradiction_ = impossibleFromStart_;
}

bool ClueState::Set(int v, int value) {
  auto& slot = values_[static_cast<std::size_t>(v)];
  if (slot >= 0) {
    if (slot != value) contradiction_ = true;
    return !contradiction_;
  }
  slot = value;
  trail_.push_back(v);
  --openVars_;
  for (const int c : board_.cluesOfVar[static_cast<std::size_t>(v)]) {
    const auto ci = static_cast<std::size_t>(c);
    --open_[ci];
    need_[ci] -= value;
    // A clue needing 2 with 2 open fails when one is set to 0, leaving need 2 and open 1. The loop
    // still goes on, because Undo reverses the counters of every clue of v.
    if (need_[ci] < 0 || need_[ci] > open_[ci]) contradiction_ = true;
    if (!queued_[ci]) {
      queued_[ci] = 1;
      queue_.push_back(c);
    }
  }
  return !contradiction_;
}

bool ClueState::Propagate() {
  // Clues that can be settled at the start may not have been touched by Set, so each gets one
  // first look.
  if (!primed_) {
    primed_ = true;
    for (int c = 0; c < board_.ClueCount(); ++c) {
      if (!queued_[static_cast<std::size_t>(c)]) {
        queued_[static_cast<std::size_t>(c)] = 1;
        queue_.push_back(c);
      }
    }
  }
  while (!queue_.empty() && !contradiction_) {
    const int c = queue_.back();
    queue_.pop_back();
    const auto ci = static_cast<std::size_t>(c);
    queued_[ci] = 0;
    if (open_[ci] == 0) continue;
    int fill = -1;
    if (need_[ci] == 0) {
      fill = 0;
    } else if (need_[ci] == open_[ci]) {
      fill = 1;
    }
    if (fill < 0) continue;
    for (const int v : board_.varsOfClue[ci]) {
      if (values_[static_cast<std::size_t>(v)] < 0 && !Set(v, fill)) break;
    }
  }
  if (contradiction_) {
    // Flags must be cleared along with the queue, or these clues could not be queued again.
    for (const int c : queue_) queued_[static_cast<std::size_t>(c)] = 0;
    queue_.clear();
    return false;
  }
  return true;
}

void ClueState::Undo(std::size_t mark) {
  while (trail_.size() > mark) {
    const int v = trail_.back();
    trail_.pop_back();
    auto& slot = values_[static_cast<std::size_t>(v)];
    for (const int c : board_.cluesOfVar[static_cast<std::size_t>(v)]) {
      ++open_[static_cast<std::size_t>(c)];
      need_[static_cast<std::size_t>(c)] += slot;
    }
    slot = -1;
    ++openVars_;
  }
  for (const int c : queue_) queued_[static_cast<std::size_t>(c)] = 0;
  queue_.clear();
  contradiction_ = impossibleFromStart_;
}

}  // namespace game::levelkit
