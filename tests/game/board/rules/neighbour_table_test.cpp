#include "game/board/rules/neighbour_table.hpp"

#include <gtest/gtest.h>

using namespace game;

namespace {

std::vector<std::uint32_t> Listed(const NeighbourTable& t, std::size_t i) {
  const auto s = t.Of(i);
  return {s.begin(), s.end()};
}

}  // namespace

TEST(NeighbourTable, ListsTheCellsAtTheNeighbourPositionsInVisitOrder) {
  // A plus of squares around (5, 5), listed out of grid order, and a far cell.
  const std::vector<PlacedCell> cells = {
      {GridPos{5, 5}, 4}, {GridPos{5, 4}, 4}, {GridPos{6, 5}, 4},
      {GridPos{5, 6}, 4}, {GridPos{4, 5}, 4}, {GridPos{9, 9}, 4},
  };
  const NeighbourTable t(cells);
  ASSERT_EQ(t.size(), cells.size());
  EXPECT_EQ(Listed(t, 0), (std::vector<std::uint32_t>{2, 4, 3, 1}));  // (6,5) (4,5) (5,6) (5,4)
  EXPECT_EQ(Listed(t, 1), (std::vector<std::uint32_t>{0}));
  EXPECT_TRUE(Listed(t, 5).empty());
}

TEST(NeighbourTable, EachCellFollowsItsOwnStyle) {
  // Side by side: the square counts the triangle, the triangle at (2, 4) looks across to (3, 4).
  const NeighbourTable t(std::vector<PlacedCell>{{GridPos{2, 4}, 3}, {GridPos{1, 4}, 4}});
  EXPECT_TRUE(Listed(t, 0).empty());
  EXPECT_EQ(Listed(t, 1), (std::vector<std::uint32_t>{0}));
}

TEST(NeighbourTable, TheLaterOfTwoCellsAtOnePositionHoldsIt) {
  const NeighbourTable t(std::vector<PlacedCell>{{GridPos{3, 3}, 4}, {GridPos{4, 3}, 4}, {GridPos{4, 3}, 4}});
  EXPECT_EQ(Listed(t, 0), (std::vector<std::uint32_t>{2}));
  // Both twins still count the cell beside them.
  EXPECT_EQ(Listed(t, 1), (std::vector<std::uint32_t>{0}));
  EXPECT_EQ(Listed(t, 2), (std::vector<std::uint32_t>{0}));
}

TEST(NeighbourTable, CellsPlacedNowhereOrOffTheGridTakeNoPart) {
  const NeighbourTable t(
      std::vector<PlacedCell>{{GridPos{0, 0}, 4}, {std::nullopt, 4}, {GridPos{20, 0}, 4}, {GridPos{1, 0}, 7}});
  EXPECT_EQ(Listed(t, 0), (std::vector<std::uint32_t>{3}));  // the cell of no known style is still a neighbour
  EXPECT_TRUE(Listed(t, 1).empty());
  EXPECT_TRUE(Listed(t, 2).empty());
  EXPECT_TRUE(Listed(t, 3).empty());  // it has none itself
  EXPECT_TRUE(Listed(t, 4).empty());  // past the end
  EXPECT_TRUE(Listed(NeighbourTable{}, 0).empty());
}
