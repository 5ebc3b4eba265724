// The undo history of tap play: each step is one press of the board (a tap, or a whole slide),
// kept as the switches it made, so that taking it back puts every cell it touched as it was.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace game {

/// A cell of a level: its part and its index in that part's cell list.
struct CellId {
  int part = 0;
  int index = 0;
  friend bool operator==(const CellId&, const CellId&) = default;
};

/// One switch of a cell: whether it was on before, and whether it cost a move of a hard level.
struct CellSwitch {
  CellId cell;
  bool wasOn = false;
  bool costMove = false;
  friend bool operator==(const CellSwitch&, const CellSwitch&) = default;
};

/// What taking a step back does: each cell the step switched, once, with the state it had before
/// the step (in the order the step first switched them), and the moves the step cost.
struct StepUndone {
  std::vector<CellSwitch> restore;
  int moves = 0;
};

class UndoHistory {
 public:
  /// A switch made by the press under way.
  void Record(const CellSwitch& s) { open_.push_back(s); }
  /// The press has ended: what it switched becomes one step. A press that switched nothing (one
  /// on a button, or beside the board) leaves no step.
  void EndPress();
  /// Takes the last ended step off the history; none when there is none. A press under way is
  /// not a step yet and stays as it is.
  std::optional<StepUndone> TakeBack();
  /// Forgets every step and the press under way: what they switched can no longer be taken back
  /// (a solved part locks).
  void Clear();

  /// The ended steps that can be taken back.
  std::size_t Steps() const { return steps_.size(); }
  /// The press under way has switched a cell.
  bool PressSwitched() const { return !open_.empty(); }

 private:
  std::vector<std::vector<CellSwitch>> steps_;
  std::vector<CellSwitch> open_;
};

}  // namespace game
