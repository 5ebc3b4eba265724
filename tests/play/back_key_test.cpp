// Escape through the real keyboard route: play to the menu, the menu to the quit confirmation.
#include <gtest/gtest.h>

#include "engine/ui/ui_system.hpp"
#include "game/common/app_quit.hpp"
#include "tests/play/play_harness.hpp"

namespace play {
namespace {

/// A level of the sequence past the tutorial, where play shows its home button.
PlayOptions InTheSequence() { return SequenceAt(6); }

bool DialogOpen(PlayHarness& h) { return h.Report()["quitDialog"].get<bool>(); }

TEST(BackKey, PlayGoesToTheMenuAndTheMenuAsksBeforeQuitting) {
  PlayHarness h(InTheSequence());
  h.Run("wait 0.5\nclick PlayButton\nwait 0.5");
  ASSERT_EQ(h.Report()["state"], "playing");
  h.Run("key Escape");
  EXPECT_EQ(h.Report()["state"], "menu");
  EXPECT_FALSE(DialogOpen(h)) << "one step at a time";
  h.Run("key Escape");
  EXPECT_TRUE(DialogOpen(h));
  h.Run("key Escape");  // Escape again stays
  EXPECT_FALSE(DialogOpen(h));
  h.Run("key Escape\nclick QuitNoButton");
  EXPECT_FALSE(DialogOpen(h));
  EXPECT_FALSE(h.Report()["quit"].get<bool>());
  h.Run("key Escape\nclick QuitBackdrop");  // beside the card: stays too
  EXPECT_FALSE(DialogOpen(h));
  h.Run("key Escape\nclick QuitYesButton\nclick NoSuchButton");  // nothing runs after the quit
  EXPECT_TRUE(h.Report()["quit"].get<bool>());
  EXPECT_TRUE(h.runtime().quitRequested());
  EXPECT_EQ(h.Report()["errors"], nlohmann::json::array());
}

TEST(BackKey, APopUpAndAnEditCloseBeforeTheMenuIsLeft) {
  PlayHarness h(InTheSequence());
  h.Run("wait 0.5\nclick DailyButton\nwait 0.5");
  ASSERT_TRUE(h.Report()["daily"]["popUp"].get<bool>());
  h.Run("key Escape\nwait 1");
  EXPECT_FALSE(h.Report()["daily"]["popUp"].get<bool>());
  EXPECT_FALSE(DialogOpen(h));
  h.Run("click TestLevelField\ntype Lev");
  ASSERT_TRUE(h.runtime().ui().wantsTextInput());
  h.Run("key Escape");
  EXPECT_FALSE(h.runtime().ui().wantsTextInput());
  EXPECT_FALSE(DialogOpen(h));
  h.Run("key Escape");
  EXPECT_TRUE(DialogOpen(h));
}

TEST(BackKey, TheFailScreenGoesBackToTheMenu) {
  auto h = PlayHarness::Playing({"Bomb", 4, {{1, 0, 4}, {0, 0, 3}, {2, 0, 1, true}}});
  h->Run("tap 0 1 0\nwait 3");
  ASSERT_EQ(h->Report()["state"], "fail");
  h->Run("key Escape");
  EXPECT_TRUE(h->level().widgets().Screens->Showing(game::Screen::Menu));
  EXPECT_FALSE(DialogOpen(*h));
}

TEST(BackKey, OverPlayWithoutAHomeButtonTheConfirmationHoldsTheBoard) {
  auto h = PlayHarness::Playing({"Two", 4, {{0, 0, 3}, {1, 0, 1, true}, {3, 0, 1}}});
  h->Run("key Escape");
  ASSERT_TRUE(DialogOpen(*h));
  h->Run("tap 0 3 0");  // lands on the backdrop: stays, and the cell under it is not touched
  EXPECT_FALSE(DialogOpen(*h));
  EXPECT_FALSE(h->Cell(0, 3, 0).ActiveBool);
  EXPECT_EQ(h->Report()["state"], "playing");
  h->Run("tap 0 3 0");
  EXPECT_TRUE(h->Cell(0, 3, 0).ActiveBool);
}

TEST(BackKey, WithoutAWayToQuitTheMenuStaysAsItIs) {
  PlayHarness h(InTheSequence());
  game::SetQuitHandler(nullptr);  // as in a browser page
  h.Run("wait 0.5\nkey Escape");
  EXPECT_FALSE(DialogOpen(h));
  EXPECT_EQ(h.Report()["state"], "menu");
}

}  // namespace
}  // namespace play
