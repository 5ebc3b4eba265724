// Text pictures of the three grids.
#include "tools/levelkit/board_picture.hpp"

#include <gtest/gtest.h>

#include "tools/levelkit/board_record.hpp"

using namespace game;
using namespace game::levelkit;

namespace {

struct PictureCase {
  const char* name;
  int style;
  std::vector<DraftCell> cells;
  bool solution;
  const char* picture;
};

const PictureCase kPictures[] = {
    {"Squares", 4, {{{0, 0}, 3, 0}, {{1, 0}, 1, 1}, {{0, 1}, 2, 0}, {{1, 1}, 4, 0}}, false, "1 #\n. B\n"},
    {"SquaresSolution", 4, {{{0, 0}, 3, 0}, {{1, 0}, 1, 1}, {{1, 1}, 1, 0}}, true, "1 *\n  #\n"},
    // Odd rows sit half a cell toward lower x.
    {"Hexagons", 6, {{{0, 0}, 1, 0}, {{1, 0}, 3, 0}, {{0, 1}, 1, 0}, {{1, 1}, 1, 1}}, false, " # 1\n# #\n"},
    // Strip 0 points up, down, up; strip 1 below it starts pointing down.
    {"Triangles",
     3,
     {{{0, 0}, 3, 0}, {{0, 1}, 1, 1}, {{0, 2}, 1, 0}, {{1, 0}, 1, 1}, {{1, 1}, 3, 0}},
     false,
     "/2\\#/#\\\n\\#/1\\\n"},
};

TEST(BoardPicture, DrawsEachGridReadably) {
  for (const auto& c : kPictures) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DrawBoard(MakePuzzleRecord(c.style, c.cells), c.solution), c.picture);
  }
}

TEST(BoardPicture, OverlayMarksStackPieces) {
  const LevelType board = MakePuzzleRecord(6, {{{0, 0}, 1, 1}, {{1, 0}, 1, 1}});
  EXPECT_EQ(DrawBoard(board, false, {{0, 'A'}, {1, 'a'}}), " A a\n");
}

}  // namespace
