/*
 * Checks the grid's position rules: reading "x,y" names into positions and listing a cell's
 * neighbours for styles 3, 4 and 6. Expected lists are compared with their order, because the
 * order of visiting is part of the rule.
 */
#include "game/board/rules/grid_rules.hpp"

#include <gtest/gtest.h>

using namespace game;

// Each number has one or two digits; anything else gives no position.
TEST(GridRules, ParsesTheFourNameShapes) {
  struct Case {
    const char* name;
    std::optional<GridPos> pos;
  } cases[] = {
      {"3,4", GridPos{3, 4}},  {"3,12", GridPos{3, 12}}, {"12,3", GridPos{12, 3}}, {"19,29", GridPos{19, 29}},
      {"0,0", GridPos{0, 0}},  {"", std::nullopt},       {"3;4", std::nullopt},    {"a,4", std::nullopt},
      {"123,4", std::nullopt}, {"1,234", std::nullopt},  {"3,", std::nullopt},     {"-1,4", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseBlockName(c.name), c.pos) << c.name;
}

// For style 3 the neighbour across depends on the parity of x + y: (2,4) looks to (3,4), (2,5) to
// (1,5). For style 6 it is the row's parity that shifts the diagonal neighbours. Style 5 has none.
TEST(GridRules, NeighboursInVisitOrder) {
  struct Case {
    int style;
    GridPos p;
    std::vector<GridPos> n;
  } cases[] = {
      {3, {2, 4}, {{3, 4}, {2, 3}, {2, 5}}},
      {3, {2, 5}, {{1, 5}, {2, 4}, {2, 6}}},
      {4, {5, 5}, {{6, 5}, {4, 5}, {5, 6}, {5, 4}}},
      {6, {3, 5}, {{2, 5}, {4, 5}, {2, 4}, {3, 4}, {2, 6}, {3, 6}}},
      {6, {3, 4}, {{2, 4}, {4, 4}, {3, 3}, {4, 3}, {3, 5}, {4, 5}}},
      {4, {0, 0}, {{1, 0}, {0, 1}}},                  // the grid's edge: missing ones skipped
      {6, {19, 29}, {{18, 29}, {18, 28}, {19, 28}}},  // odd row at the far corner
      {5, {3, 3}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Neighbours(c.style, c.p), c.n) << c.style << " " << c.p.x << "," << c.p.y;
}

TEST(GridRules, NeighbourRulesAreSymmetric) {
  for (int style : {3, 4, 6})
    for (int x = 0; x < kGridWidth; ++x)
      for (int y = 0; y < kGridHeight; ++y)
        for (GridPos n : Neighbours(style, {x, y})) {
          const auto back = Neighbours(style, n);
          // The assertion ends the test at the first one-way pair.
          ASSERT_NE(std::find(back.begin(), back.end(), GridPos{x, y}), back.end())
              << "style " << style << " (" << x << "," << y << ") -> (" << n.x << "," << n.y << ")";
        }
}

TEST(GridRules, BlastVisitsTheSameSquareSetInItsOwnOrder) {
  EXPECT_EQ(BlastNeighbours(4, {5, 5}), (std::vector<GridPos>{{6, 5}, {4, 5}, {5, 4}, {5, 6}}));
  EXPECT_EQ(BlastNeighbours(6, {3, 5}), Neighbours(6, {3, 5}));
}
