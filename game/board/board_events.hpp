// BoardEvents: what the board tells the level around it. The board knows nothing of levels; the
// game scene wires an implementation that drives the level controller and its displays.
#pragma once

#include <string>

namespace game {

/// Every call does nothing here, so a board without a level (a tool, a test) needs no wiring.
class BoardEvents {
 public:
  virtual ~BoardEvents() = default;
  /// A multi-part board (not unlockable) was set up with this many parts.
  virtual void PartsSetUp(int /*parts*/) {}
  /// One part of a multi-part board is solved and the board moves on.
  virtual void PartSolved() {}
  /// Every clue of the board is satisfied: the end of the level begins.
  virtual void Solved() {}
  /// The level is lost: a bomb went off (empty reason: the fail screen keeps its own text) or
  /// the moves ran out.
  virtual void Failed(const std::string& /*reason*/) {}
  /// The end-of-level animation is far enough for the success screen.
  virtual void EndAnimationDone() {}
  /// The board set-up found a clue with a bomb among its neighbours.
  virtual void BombNextToClue() {}
  /// A bomb went off and is throwing this cell (once per cell it throws): the view may shake.
  virtual void BombThrewCell() {}
};

}  // namespace game
