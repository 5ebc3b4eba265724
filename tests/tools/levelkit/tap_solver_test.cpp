// The tap solver and the deduction against brute force on small random boards of every style.
#include "tools/levelkit/tap_solver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "engine/core/random.hpp"
#include "tools/levelkit/board_cells.hpp"
#include "tools/levelkit/board_record.hpp"
#include "tools/levelkit/deduction.hpp"
#include "tools/levelkit/tap_board.hpp"

using namespace game;
using namespace game::levelkit;

namespace {

/// Random kinds and marks on a 4 x 5 window of the grid, some cells left out.
LevelType RandomBoard(int style, engine::Random& rng) {
  std::vector<DraftCell> cells;
  for (int x = 3; x < 7; ++x) {
    for (int y = 4; y < 9; ++y) {
      const int roll = rng.Range(0, 100);
      if (roll < 10) continue;
      const int type = roll < 45 ? 3 : roll < 90 ? 1 : roll < 95 ? 2 : 4;
      cells.push_back({{x, y}, type, type == 1 && rng.Range(0, 2) == 1 ? 1 : 0});
    }
  }
  return MakePuzzleRecord(style, cells);
}

struct BruteForce {
  std::uint64_t count = 0;
  int fewestOn = INT_MAX;
  std::vector<int> agreed;  // per unknown: the value every solution shares, or -1
};

BruteForce Enumerate(const TapBoard& board) {
  BruteForce out;
  const int n = board.VarCount();
  out.agreed.assign(static_cast<std::size_t>(n), -2);
  for (std::uint32_t bits = 0; bits < (1u << n); ++bits) {
    bool ok = true;
    for (int c = 0; c < board.ClueCount() && ok; ++c) {
      int on = 0;
      for (const int v : board.varsOfClue[static_cast<std::size_t>(c)]) on += (bits >> v) & 1u;
      ok = on == board.clueNumber[static_cast<std::size_t>(c)];
    }
    if (!ok) continue;
    ++out.count;
    out.fewestOn = std::min(out.fewestOn, __builtin_popcount(bits));
    for (int v = 0; v < n; ++v) {
      const int value = static_cast<int>((bits >> v) & 1u);
      auto& a = out.agreed[static_cast<std::size_t>(v)];
      a = a == -2 ? value : (a == value ? a : -1);
    }
  }
  return out;
}

TEST(TapSolver, AgreesWithBruteForceOnSmallBoards) {
  const std::uint64_t seed = engine::Random(0xC0FFEE).NextU32();
  engine::Random rng(seed);
  int checked = 0, unique = 0;
  for (const int style : {3, 4, 6}) {
    for (int round = 0; round < 150; ++round) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", style " + std::to_string(style) + ", round " +
                   std::to_string(round));
      const LevelType level = RandomBoard(style, rng);
      const BoardCells cells(level);
      for (const BombView view : {BombView::KnownOff, BombView::LookDrawable}) {
        const TapBoard board = BuildTapBoard(cells, view);
        if (board.VarCount() > 16) continue;
        const BruteForce truth = Enumerate(board);
        ++checked;
        EXPECT_EQ(CountSolutions(board, 1u << 20).count, truth.count);
        const SolutionCount capped = CountSolutions(board, 2);
        EXPECT_EQ(capped.count, std::min<std::uint64_t>(truth.count, 2));
        EXPECT_EQ(capped.reachedLimit, truth.count >= 2);
        const auto minimum = FindMinimumSwitches(board);
        if (truth.count == 0) {
          EXPECT_FALSE(minimum.switches.has_value());
          continue;
        }
        ASSERT_TRUE(minimum.switches.has_value());
        EXPECT_EQ(*minimum.switches, truth.fewestOn);
        // Deduction is sound: whatever it settles, every solution agrees with.
        const Deduction d = Deduce(board);
        EXPECT_FALSE(d.contradiction);
        for (int v = 0; v < board.VarCount(); ++v) {
          const int settled = d.values[static_cast<std::size_t>(v)];
          if (settled >= 0) {
            EXPECT_EQ(settled, truth.agreed[static_cast<std::size_t>(v)]) << "unknown " << v;
          }
        }
        if (d.complete) {
          EXPECT_EQ(truth.count, 1u);
          ++unique;
        }
      }
    }
  }
  EXPECT_GT(checked, 600);
  EXPECT_GT(unique, 20);  // the table reaches boards that deduction solves, not only stuck ones
}

struct GradeCase {
  const char* name;
  int style;
  std::vector<DraftCell> cells;
  int level;
  int pairSteps;
};

// Squares in one row (y = 5), x from 2: pairs of BlockType and mark.
std::vector<DraftCell> Row(std::initializer_list<std::pair<int, int>> kinds) {
  std::vector<DraftCell> cells;
  int x = 2;
  for (const auto& [type, mark] : kinds) cells.push_back({{x++, 5}, type, mark});
  return cells;
}

const GradeCase kGrades[] = {
    // 1 # 2 #: the 2 needs both its neighbours, which fills the 1.
    {"SingleClue", 4, Row({{3, 0}, {1, 1}, {3, 0}, {1, 1}}), 1, 0},
    // Hexagon clues A 3,4 and B 4,4 share p 4,3 and q 4,5; B also sees r 5,4; C 5,3 sees p and r.
    // A = 1, B = 2, C = 1: no clue alone decides, but B's cells beyond A's must hold B - A = 1.
    {"NeedsPairs",
     6,
     {{{3, 4}, 3, 0}, {{4, 4}, 3, 0}, {{5, 3}, 3, 0}, {{4, 3}, 1, 0}, {{4, 5}, 1, 1}, {{5, 4}, 1, 1}},
     2,
     1},
    // # 1 #: either cell may be the one.
    {"NotByDeduction", 4, Row({{1, 1}, {3, 0}, {1, 0}}), 3, 0},
};

TEST(Deduction, GradesBoardsByTheRulesTheyNeed) {
  for (const auto& c : kGrades) {
    SCOPED_TRACE(c.name);
    const LevelType level = MakePuzzleRecord(c.style, c.cells);
    const Deduction d = Deduce(BuildTapBoard(BoardCells(level), BombView::KnownOff));
    EXPECT_EQ(d.level, c.level);
    EXPECT_EQ(d.pairSteps, c.pairSteps);
    EXPECT_EQ(d.complete, c.level < 3);
  }
}

TEST(TapBoard, FreeCellsAndShadowedCellsAreReported) {
  // 5,5 lies next to no clue; the first 2,5 is shadowed by a later cell of the same name.
  const LevelType level = MakePuzzleRecord(4, {{{2, 5}, 1, 1}, {{3, 5}, 3, 0}, {{2, 5}, 1, 0}, {{5, 5}, 1, 0}});
  const TapBoard board = BuildTapBoard(BoardCells(level), BombView::KnownOff);
  ASSERT_EQ(board.VarCount(), 2);                    // the later 2,5 and 5,5
  EXPECT_EQ(board.clueNumber, std::vector<int>{0});  // the clue counts only the later 2,5
  EXPECT_EQ(board.freeVars, std::vector<int>{1});
  EXPECT_EQ(CountSolutions(board, 10).count, 2u);
}

TEST(TapSolver, FreeCellsMultiplyTheCountAndCostNoSwitches) {
  // Every row: groups of a clue, its one drawable neighbour (on) and a cell next to no clue.
  std::vector<DraftCell> cells;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 20; x += 4) {
      cells.push_back({{x, y}, 3, 0});
      cells.push_back({{x + 1, y}, 1, 1});
      cells.push_back({{x + 2, y}, 1, 0});
    }
  }
  const TapBoard board = BuildTapBoard(BoardCells(MakePuzzleRecord(4, cells)), BombView::KnownOff);
  EXPECT_EQ(board.freeVars.size(), 150u);
  const SolutionCount count = CountSolutions(board, 1000);
  EXPECT_EQ(count.count, 1000u);
  EXPECT_TRUE(count.reachedLimit);
  EXPECT_FALSE(count.gaveUp);
  EXPECT_EQ(FindMinimumSwitches(board).switches, 150);
}

}  // namespace
