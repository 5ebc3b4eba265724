// The board rules without a scene: kinds, clue counts, the all-bombs sign, satisfaction, the check.
#include "game/board/rules/board_rules.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

// X is what a block type outside 1 to 4 decodes to, so the tables below can name it like a real
// kind.
constexpr auto D = CellKind::Drawable, N = CellKind::NotDrawable, C = CellKind::Clue, B = CellKind::Bomb,
               X = CellKind::None;

// Types 0, 5 and -1 lie just outside the known range and must give None instead of failing.
// Drawables and bombs are the two switchable kinds.
TEST(BoardRules, BlockTypesDecodeToKinds) {
  struct Case {
    int type;
    CellKind kind;
    bool switchable;
  } cases[] = {{1, D, true}, {2, N, false}, {3, C, false}, {4, B, true}, {0, X, false}, {5, X, false}, {-1, X, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(CellKindOf(c.type), c.kind) << c.type;
    EXPECT_EQ(Switchable(c.kind), c.switchable) << c.type;
  }
}

// CountNeighbour folds one neighbour at a time into a ClueCount, and the sign is then read from
// the finished count.
TEST(BoardRules, ClueCountsAndTheAllBombsSign) {
  struct Neighbour {
    CellKind kind;
    bool marked;
  };
  struct Case {
    const char* what;
    std::vector<Neighbour> around;
    // The three numbers are marked drawables, bombs, and neighbours counted in all. A clue raises
    // just the last one, so a bomb beside a clue gives 0, 1, 2 and the sign stays off because
    // bombs and total differ.
    ClueCount count;
    bool allBombs;
  } cases[] = {
      {"nothing around", {}, {0, 0, 0}, false},
      {"two of three drawables marked", {{D, true}, {D, false}, {D, true}}, {2, 0, 3}, false},
      {"a marked bomb never counts", {{B, true}, {D, true}}, {1, 1, 2}, false},
      {"only bombs: the sign", {{B, false}, {B, true}}, {0, 2, 2}, true},
      {"bombs and a clue: no sign", {{B, false}, {C, false}}, {0, 1, 2}, false},
      {"not-drawable and kindless cells count for nothing", {{N, true}, {X, true}, {B, false}}, {0, 1, 1}, true},
  };
  for (const auto& c : cases) {
    // Each case needs a fresh count, since CountNeighbour adds to what is already there.
    ClueCount count;
    for (const Neighbour& n : c.around) CountNeighbour(count, n.kind, n.marked);
    EXPECT_EQ(count, c.count) << c.what;
    EXPECT_EQ(ShowsAllBombsSign(count), c.allBombs) << c.what;
  }
}

// A clue is satisfied when switchedOn equals number and over-full when it is greater: 3 against 2
// is over-full, 1 against 2 is merely unsatisfied. Drawables and bombs ask for being on in stack
// play.
TEST(BoardRules, SatisfactionAndOverFull) {
  struct Case {
    const char* what;
    CellKind kind;
    bool stackLevel, on;
    int switchedOn, number;
    bool satisfied, overFull;
  } cases[] = {
      {"clue exactly met", C, false, false, 2, 2, true, false},
      {"clue short", C, false, false, 1, 2, false, false},
      {"clue over", C, false, false, 3, 2, false, true},
      {"clue of zero", C, false, false, 0, 0, true, false},
      {"drawable off in tap play", D, false, false, 0, 0, true, false},
      {"drawable off in stack play", D, true, false, 0, 0, false, false},
      {"drawable covered in stack play", D, true, true, 0, 0, true, false},
      {"bomb in stack play", B, true, false, 0, 0, false, false},
      {"not drawable in stack play", N, true, false, 0, 0, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Satisfied(c.kind, c.stackLevel, c.on, c.switchedOn, c.number), c.satisfied) << c.what;
    EXPECT_EQ(OverFull(c.kind, c.switchedOn, c.number), c.overFull) << c.what;
  }
}

// One unsatisfied cell decides the whole board, whatever is added after it, while overFull goes on
// counting.
TEST(BoardRules, TheCheckFoldStaysUnsatisfiedOnceACellIsNot) {
  BoardCheck check;
  EXPECT_FALSE(check.Solved()) << "a board of no cells is never solved";
  check.Add(true, false);
  EXPECT_TRUE(check.allSatisfied);
  EXPECT_TRUE(check.Solved());
  check.Add(false, true);
  // A satisfied cell after an unsatisfied one must not turn the result back.
  check.Add(true, false);
  check.Add(false, true);
  EXPECT_FALSE(check.allSatisfied);
  EXPECT_FALSE(check.Solved());
  EXPECT_EQ(check.overFull, 2);
}

}  // namespace
}  // namespace game
