// Partial assignments of a tap board with the single-clue rules and an undo trail.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/levelkit/tap_board.hpp"

namespace game::levelkit {

/// Each unknown is -1 (open), 0 or 1. Setting a value updates what each clue still needs; the
/// single-clue rules then settle whole clues: a clue needing 0 turns its open neighbours off, a
/// clue needing as many as it has open turns them all on.
class ClueState {
 public:
  explicit ClueState(const TapBoard& board);

  int Value(int v) const { return values_[static_cast<std::size_t>(v)]; }
  int Need(int clue) const { return need_[static_cast<std::size_t>(clue)]; }
  int Open(int clue) const { return open_[static_cast<std::size_t>(clue)]; }
  int OpenCount() const { return openVars_; }
  bool Contradiction() const { return contradiction_; }

  /// Sets an open unknown (or checks a settled one); false once some clue cannot be met.
  bool Set(int v, int value);
  /// Applies the single-clue rules until nothing changes; false on a contradiction. Queues every
  /// clue the first time it runs.
  bool Propagate();

  std::size_t Mark() const { return trail_.size(); }
  /// Reopens every unknown set since `mark` and clears a contradiction found since.
  void Undo(std::size_t mark);
  /// Unknowns set since `mark`, in the order they were set.
  const std::vector<int>& Trail() const { return trail_; }

  const TapBoard& board() const { return board_; }

 private:
  const TapBoard& board_;
  std::vector<int> values_, need_, open_, queue_;
  std::vector<char> queued_;
  std::vector<int> trail_;
  int openVars_ = 0;
  bool contradiction_ = false;
  bool impossibleFromStart_ = false;  // a clue shows more than it has neighbours
  bool primed_ = false;
};

}  // namespace game::levelkit
