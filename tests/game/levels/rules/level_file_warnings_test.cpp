// The placement and name checks of a board file: what they report, in what order, and what passes.
#include "game/levels/rules/level_file_warnings.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/rules/cell_geometry.hpp"
#include "game/levels/rules/level_type.hpp"

namespace game {
namespace {

/// The cells named, each where PlaceCell puts it, moved by `shift`.
LevelType Board(int style, const std::vector<GridPos>& cells, engine::Vec3 shift = {}) {
  LevelType t{};
  t.LevelStyleNumber = style;
  for (const GridPos p : cells) {
    const engine::Vec3 at = PlaceCell(style, p).position + shift;
    t.BlockName.push_back(std::to_string(p.x) + "," + std::to_string(p.y));
    t.BlockX.push_back(at.x);
    t.BlockY.push_back(at.y);
    t.BlockZ.push_back(at.z);
  }
  t.BlockNumber = static_cast<int>(cells.size());
  return t;
}

std::vector<GridPos> Rows(int width, int rows) {
  std::vector<GridPos> cells;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < width; ++x) cells.push_back({x, y});
  return cells;
}

TEST(LevelFileWarnings, WholeBoardsPassWhereverTheySit) {
  for (const int style : {3, 4, 6})
    for (const engine::Vec3 shift :
         {engine::Vec3{0, 0, 0}, engine::Vec3{100.5f, 2, -37.25f}, engine::Vec3{-1e6f, 0, 0}})
      EXPECT_TRUE(LevelFileWarnings(Board(style, Rows(kGridWidth, kGridHeight), shift)).empty())
          << style << " " << shift.x;
}

TEST(LevelFileWarnings, ASecondCellOfANameIsNamedWithTheFirst) {
  LevelType t = Board(4, {{0, 0}, {1, 0}, {2, 0}});
  t.BlockName[2] = "0,0";
  const auto warnings = LevelFileWarnings(t);
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings[0], (LevelFileWarning{false, "BlockName[2]",
                                           "0,0 also names cell 0; this later cell takes the grid entry, so no "
                                           "clue counts the earlier one"}));
}

TEST(LevelFileWarnings, MisplacedCellsAreReportedInFileOrderAndThePastTenSummedUp) {
  // The second row sits half a cell toward +x: each of its cells is off from its neighbour by name
  // below and as close as a neighbour to the cell below and to the right, whose name is no neighbour.
  LevelType t = Board(4, Rows(10, 2));
  for (std::size_t k = 10; k < 20; ++k) t.BlockX[k] += 0.5f;
  const auto warnings = LevelFileWarnings(t);
  ASSERT_EQ(warnings.size(), 11u);
  EXPECT_EQ(warnings[0], (LevelFileWarning{true, "BlockX[10]",
                                           "cell 0,1 sits 1.12 from cell 0,0 (entry 0); on squares these "
                                           "neighbours sit 1.00 apart, (0.00, -1.00) across the board"}));
  EXPECT_EQ(warnings[1], (LevelFileWarning{true, "BlockX[10]",
                                           "cell 0,1 sits 1.12 from cell 1,0 (entry 1), as close as neighbours, "
                                           "but their names are not neighbours (they belong 1.41 apart, "
                                           "(-1.00, -1.00) across the board)"}));
  EXPECT_EQ(warnings[2].member, "BlockX[11]");
  EXPECT_EQ(warnings[10], (LevelFileWarning{true, "BlockX", "9 more cells sit where their names do not put them"}));
}

}  // namespace
}  // namespace game
