#include "game/board/rules/undo_history.hpp"

#include <gtest/gtest.h>

using namespace game;

namespace {

CellSwitch Sw(int part, int index, bool wasOn, bool costMove = true) { return {{part, index}, wasOn, costMove}; }

}  // namespace

TEST(UndoHistory, EachPressIsOneStepTakenBackLastFirst) {
  UndoHistory h;
  h.Record(Sw(0, 1, false));
  h.EndPress();
  h.Record(Sw(0, 2, false));
  h.Record(Sw(0, 3, true));
  h.EndPress();
  ASSERT_EQ(h.Steps(), 2u);

  const auto slide = h.TakeBack();
  ASSERT_TRUE(slide);
  EXPECT_EQ(slide->restore, (std::vector<CellSwitch>{Sw(0, 2, false), Sw(0, 3, true)}));
  EXPECT_EQ(slide->moves, 2);
  const auto tap = h.TakeBack();
  ASSERT_TRUE(tap);
  EXPECT_EQ(tap->restore, (std::vector<CellSwitch>{Sw(0, 1, false)}));
  EXPECT_FALSE(h.TakeBack());
  EXPECT_EQ(h.Steps(), 0u);
}

TEST(UndoHistory, ACellCrossedTwiceInASlideGoesBackToItsStateBeforeTheSlide) {
  // A to B and back to A: A switched on, then off again; B on. Three moves spent.
  UndoHistory h;
  h.Record(Sw(1, 4, false));
  h.Record(Sw(1, 5, false));
  h.Record(Sw(1, 4, true));
  h.EndPress();
  const auto step = h.TakeBack();
  ASSERT_TRUE(step);
  EXPECT_EQ(step->restore, (std::vector<CellSwitch>{Sw(1, 4, false), Sw(1, 5, false)}));
  EXPECT_EQ(step->moves, 3);
}

TEST(UndoHistory, SwitchesThatCostNoMoveGiveNoneBack) {
  UndoHistory h;
  h.Record(Sw(0, 7, false, false));  // a clue or a not-drawable cell
  h.Record(Sw(0, 8, false, true));
  h.EndPress();
  EXPECT_EQ(h.TakeBack()->moves, 1);
}

TEST(UndoHistory, PressesThatSwitchNothingLeaveNoStepAndAPressUnderWayIsNoStepYet) {
  UndoHistory h;
  h.EndPress();  // a press on a button, or beside the board
  EXPECT_EQ(h.Steps(), 0u);
  h.Record(Sw(0, 1, false));
  h.EndPress();
  h.Record(Sw(0, 2, false));
  EXPECT_TRUE(h.PressSwitched());
  EXPECT_EQ(h.Steps(), 1u);
  // The ended step is taken back; the press under way stays and ends as its own step.
  EXPECT_EQ(h.TakeBack()->restore, (std::vector<CellSwitch>{Sw(0, 1, false)}));
  h.EndPress();
  EXPECT_EQ(h.Steps(), 1u);
  EXPECT_EQ(h.TakeBack()->restore, (std::vector<CellSwitch>{Sw(0, 2, false)}));
}

TEST(UndoHistory, ClearForgetsEveryStepAndThePressUnderWay) {
  UndoHistory h;
  h.Record(Sw(0, 1, false));
  h.EndPress();
  h.Record(Sw(0, 2, false));
  h.Clear();
  EXPECT_EQ(h.Steps(), 0u);
  EXPECT_FALSE(h.PressSwitched());
  h.EndPress();
  EXPECT_FALSE(h.TakeBack());
}
