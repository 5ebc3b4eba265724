// The board rules, with no scene: cell kinds, what a clue counts around it, when a cell is
// satisfied and how the board check folds the cells. The cell component, the board controller and
// the authoring tool all ask these; the neighbour sets of each grid are in grid_rules.hpp.
#pragma once

#include "game/board/rules/grid_rules.hpp"

namespace game {

/// A cell's kind, numbered as a level file's BlockType.
enum class CellKind { None = 0, Drawable = 1, NotDrawable = 2, Clue = 3, Bomb = 4 };

/// BlockType 1 to 4; any other number is a cell of no kind (it shows nothing and takes no part).
constexpr CellKind CellKindOf(int blockType) {
  return blockType >= 1 && blockType <= 4 ? static_cast<CellKind>(blockType) : CellKind::None;
}
/// The BlockType a level file writes for `k`.
constexpr int BlockTypeOf(CellKind k) { return static_cast<int>(k); }
/// A bomb looks and switches like a drawable cell.
constexpr bool Switchable(CellKind k) { return k == CellKind::Drawable || k == CellKind::Bomb; }

/// Whether a tap reaches a cell: only a live cell (its part open, not yet gone off) that has not
/// been turned over with its solved part. A locked part stays closed until it opens.
constexpr bool TapReaches(bool live, bool flipped) { return live && !flipped; }

/// What a clue counts around it when the board is set up.
struct ClueCount {
  int number = 0;      // solution-marked drawable neighbours (bombs never count): the clue's number
  int bombs = 0;       // bomb neighbours
  int neighbours = 0;  // switchable or clue neighbours
  friend bool operator==(const ClueCount&, const ClueCount&) = default;
};

/// Adds one neighbour of kind `k` (`marked`: it belongs to the solution) to a clue's counts.
constexpr void CountNeighbour(ClueCount& c, CellKind k, bool marked) {
  if (k == CellKind::Drawable && marked) ++c.number;
  if (k == CellKind::Bomb) ++c.bombs;
  if (Switchable(k) || k == CellKind::Clue) ++c.neighbours;
}

/// A clue with bombs all around it shows the all-bombs sign instead of its number.
constexpr bool ShowsAllBombsSign(const ClueCount& c) { return c.bombs > 0 && c.bombs == c.neighbours; }

/// Whether a cell is satisfied: a clue when exactly `number` of its neighbours are on
/// (`switchedOn`); in a stack level a drawable cell when it is covered (`on`); any other cell always.
constexpr bool Satisfied(CellKind k, bool stackLevel, bool on, int switchedOn, int number) {
  if (k == CellKind::Clue) return switchedOn == number;
  if (stackLevel && Switchable(k)) return on;
  return true;
}

/// A clue with more neighbours on than its number.
constexpr bool OverFull(CellKind k, int switchedOn, int number) { return k == CellKind::Clue && switchedOn > number; }

/// The board check's fold over the cells, in part order: whether every cell so far is satisfied,
/// and how many clues are over-full.
struct BoardCheck {
  bool allSatisfied = true;
  int overFull = 0;
  int cells = 0;
  constexpr void Add(bool satisfied, bool overFullClue) {
    allSatisfied = allSatisfied && satisfied;
    overFull += overFullClue ? 1 : 0;
    ++cells;
  }
  /// A board of no cells is never solved: there was nothing to play.
  constexpr bool Solved() const { return allSatisfied && cells > 0; }
};

}  // namespace game
