// Stack levels: where pieces start and which boards their trails can cover.
#include "tools/levelkit/stack_cover.hpp"

#include <gtest/gtest.h>

#include "game/board/rules/cell_geometry.hpp"
#include "tools/levelkit/board_cells.hpp"
#include "tools/levelkit/board_record.hpp"

using namespace game;
using namespace game::levelkit;

namespace {

// A piece's own cell uses up one unit: three units starting at 2,5 cover 2,5 to 4,5.
struct Piece {
  GridPos at;
  int amount;
};

struct CoverCase {
  const char* name;
  std::vector<DraftCell> cells;  // hexagons
  std::vector<Piece> pieces;
  CoverVerdict verdict;
};

// Both ends are included, so Row(2, 4) gives three drawable cells.
std::vector<DraftCell> Row(int from, int to, int y = 5) {
  std::vector<DraftCell> cells;
  for (int x = from; x <= to; ++x) cells.push_back({{x, y}, 1, 1});
  return cells;
}

std::vector<DraftCell> Join(std::vector<DraftCell> a, const std::vector<DraftCell>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Enough units are needed but do not suffice. Five cells against 2 + 2 units fail on the count
// alone, while three units in the middle of three cells fail because the trail can leave to one
// side only. Units left over do no harm.
const CoverCase kCases[] = {
    {"OneUnitCannotMove", Row(2, 3), {{{2, 5}, 1}}, CoverVerdict::Impossible},
    {"ThreeUnitsCoverThree", Row(2, 4), {{{2, 5}, 3}}, CoverVerdict::Covered},
    {"ThreeUnitsFromTheMiddle", Row(2, 4), {{{3, 5}, 3}}, CoverVerdict::Impossible},  // trails never fork
    {"TwoPiecesMeet", Row(2, 7), {{{2, 5}, 3}, {{7, 5}, 3}}, CoverVerdict::Covered},
    {"NotDrawableBlocks", Join(Row(2, 3), {{{4, 5}, 2, 0}, {{5, 5}, 1, 1}}), {{{2, 5}, 4}}, CoverVerdict::Impossible},
    // Two rows of three: a piece of six snakes through both (hexagon neighbours across rows).
    {"SnakeAcrossRows", Join(Row(2, 4, 4), Row(2, 4, 5)), {{{2, 4}, 6}}, CoverVerdict::Covered},
    {"ShareOfUnitsTooSmall", Row(2, 6), {{{2, 5}, 2}, {{6, 5}, 2}}, CoverVerdict::Impossible},
    {"SpareUnitsAreFine", Row(2, 4), {{{2, 5}, 5}}, CoverVerdict::Covered},
    {"TwoPiecesOneCell", Row(2, 5), {{{2, 5}, 2}, {{2, 5}, 2}}, CoverVerdict::Impossible},
    {"BombCannotBeCovered", Join(Row(2, 3), {{{4, 5}, 4, 0}}), {{{2, 5}, 3}}, CoverVerdict::Impossible},
};

TEST(StackCover, FollowsTheStepRules) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    LevelType level = MakePuzzleRecord(6, c.cells);
    // Cells and pieces both get their positions from PlaceCell, so a piece lands exactly on the
    // cell it names. This relies on the record keeping its entries in the order of c.cells.
    for (std::size_t i = 0; i < c.cells.size(); ++i) {
      const auto p = PlaceCell(6, c.cells[i].pos).position;
      level.BlockX.at(i) = p.x;
      level.BlockZ.at(i) = p.z;
    }
    for (const auto& piece : c.pieces) {
      const auto p = PlaceCell(6, piece.at).position;
      level.StackObjectPosX.push_back(p.x);
      level.StackObjectPosY.push_back(0.3f);
      level.StackObjectPosZ.push_back(p.z);
      level.StackObjectStackAmount.push_back(piece.amount);
      level.StackObjectColorR.push_back(1);
      level.StackObjectColorG.push_back(1);
      level.StackObjectColorB.push_back(1);
    }
    const BoardCells cells(level);
    const auto pieces = PlaceStackPieces(level, cells);
    const StackCover cover = FindStackCover(cells, pieces);
    EXPECT_EQ(cover.verdict, c.verdict) << cover.reason;
    // Without a cover there are no trails to check, and the verdict was the whole answer.
    if (cover.verdict != CoverVerdict::Covered) continue;
    // The trails found follow the rules: start on the piece, step between neighbours, never
    // longer than the piece, never crossing, and together cover every drawable cell.
    std::vector<int> owner(cells.cells().size(), -1);
    // Trails and pieces share their index: trail t belongs to piece t.
    for (std::size_t t = 0; t < cover.trails.size(); ++t) {
      const auto& trail = cover.trails[t];
      ASSERT_FALSE(trail.empty());
      EXPECT_EQ(trail.front(), pieces[t].cell);
      EXPECT_LE(static_cast<int>(trail.size()), pieces[t].amount);
      for (std::size_t k = 0; k < trail.size(); ++k) {
        // The cell must still be unowned, which rules out two trails crossing and also one trail
        // coming back to its own cells.
        EXPECT_EQ(owner.at(static_cast<std::size_t>(trail[k])), -1);
        owner.at(static_cast<std::size_t>(trail[k])) = static_cast<int>(t);
        // The first cell has no step before it; its place was checked against the piece above.
        if (k == 0) continue;
        const auto ns = cells.NeighbourCellsAs(6, trail[k - 1]);
        EXPECT_NE(std::find(ns.begin(), ns.end(), trail[k]), ns.end());
      }
    }
    for (std::size_t i = 0; i < cells.cells().size(); ++i) {
      // Only drawable cells have to be covered, so clues and other kinds may stay without an
      // owner.
      if (cells.cells()[i].Plain()) {
        EXPECT_GE(owner[i], 0) << "cell " << i << " left uncovered";
      }
    }
  }
}

}  // namespace
