// Tap play through the real pointer, camera and ray casts: switching, the check, moves, notes, bombs.
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/ui/text.hpp"
#include "tests/play/play_harness.hpp"

namespace play {
namespace {

constexpr int D = 1, N = 2, C = 3, B = 4;

/// A clue at (5,5) that needs (6,5); a row of free drawable cells at y = 12 for taps that change
/// no clue; a not-drawable cell; a satisfied clue; a clue at (0,0) that keeps the board unsolved.
TestLevel Board(int hardMoves = 0) {
  TestLevel l{"Board",
              4,
              {{5, 5, C}, {6, 5, D, true}, {4, 5, D}, {5, 6, D}, {7, 7, N}, {9, 9, C}, {0, 0, C}, {1, 0, D, true}},
              hardMoves};
  for (int x = 0; x < 14; ++x) l.cells.push_back({x, 12, D});
  return l;
}

TEST(TapPlay, ASlideSwitchesEachCellOnceAndChecksOnce) {
  auto h = PlayHarness::Playing(Board());
  h->Run("press 0 0 12\npress 0 0 12\npress 0 1 12\npress 0 2 12\npress 0 2 12");
  for (int x = 0; x < 3; ++x) EXPECT_TRUE(h->Cell(0, x, 12).ActiveBool) << x;
  EXPECT_EQ(h->Cell(0, 5, 5).CurrentConnectionNumber, 0);  // no check while pressed
  EXPECT_FALSE(h->input().GameCheck);
  h->Run("release");
  EXPECT_TRUE(h->input().GameCheck);
  EXPECT_EQ(h->Sounds(), (std::vector<std::string>{"Open", "Open", "Open", "2"}));  // one check, one note
}

TEST(TapPlay, APressThatHitsNoCellStillChecksOnRelease) {
  auto h = PlayHarness::Playing(Board());
  h->Cell(0, 6, 5).ActiveBool = true;  // switched behind the check's back: the check must see it
  engine::Input& input = h->runtime().input();
  input.FeedPointerDown({2, 2});  // a corner of the screen, away from the board
  h->Run("wait 0.04");
  input.FeedPointerUp({2, 2});
  h->Run("wait 0.04");
  EXPECT_EQ(h->Cell(0, 5, 5).CurrentConnectionNumber, 1);
  EXPECT_TRUE(h->Sounds().empty());  // nothing touched: no note
}

TEST(TapPlay, AClickShorterThanAFrameStillSwitchesItsCell) {
  // A touchpad's tap-to-click sends the press and the release together.
  auto h = PlayHarness::Playing(Board());
  const engine::render::Camera* cam = engine::render::Camera::Main(h->runtime().scene());
  ASSERT_NE(cam, nullptr);
  const engine::Vec3 top = h->Cell(0, 3, 12).RealMesh->transform().position() + engine::Vec3(0, 0.25f, 0);
  const engine::Vec3 sp = cam->WorldToScreenPoint(top);
  const engine::Vec2 at{sp.x, sp.y};
  engine::Input& input = h->runtime().input();
  input.FeedPointerDown(at);
  input.FeedPointerUp(at);
  h->Run("wait 0.06");
  EXPECT_TRUE(h->Cell(0, 3, 12).ActiveBool);
  EXPECT_EQ(h->Sounds(), (std::vector<std::string>{"Open", "2"}));  // switched once, checked once
}

TEST(TapPlay, AHardLevelFailsOnItsLastMoveEvenWhenThatMoveSolvesIt) {
  auto h = PlayHarness::Playing(Board(5));
  // A clue and a not-drawable cell cost nothing.
  h->Run("tap 0 5 5\ntap 0 7 7");
  EXPECT_EQ(h->input().hardLevel.HardLevelMoveNumber, 5);
  h->Run("tap 0 0 12\ntap 0 0 12\ntap 0 1 12\ntap 0 6 5");
  EXPECT_EQ(h->input().hardLevel.HardLevelMoveNumber, 1);
  h->Run("tap 0 1 0");  // the fifth switch completes the board
  EXPECT_TRUE(h->input().IsGameEnded);
  h->Run("wait 2.5");
  const auto report = h->Report();
  EXPECT_EQ(report["state"], "fail");
  EXPECT_EQ(report["failReason"], "No More Moves");
  EXPECT_EQ(report["movesLeft"], 0);
  EXPECT_EQ(h->input().hardLevel.MoveText->text(), "0");
}

TEST(TapPlay, TheCluesShowTheBoardAsTheLastMoveLeftIt) {
  // No board check follows the last move of a hard level; the clue at (5,5), which needs one,
  // still counts what that move switched.
  struct Case {
    const char* what;
    const char* lastMove;
    int current;
    const char* shown;
  } cases[] = {
      {"switched off again", "tap 0 6 5", 0, "1"},
      {"one too many", "tap 0 4 5", 2, "-1"},
  };
  for (const auto& c : cases) {
    auto h = PlayHarness::Playing(Board(2));
    h->Run("tap 0 6 5");
    ASSERT_EQ(h->Cell(0, 5, 5).CurrentConnectionNumber, 1) << c.what;
    h->Run(c.lastMove);
    ASSERT_TRUE(h->input().IsGameEnded) << c.what;
    h->Run("wait 0.1");
    const game::Block& clue = h->Cell(0, 5, 5);
    EXPECT_EQ(clue.CurrentConnectionNumber, c.current) << c.what;
    EXPECT_EQ(clue.NumberText->text, c.shown) << c.what;
  }
}

TEST(TapPlay, AFlippedCellIgnoresTaps) {
  auto h = PlayHarness::Playing(Board());
  h->Cell(0, 0, 12).Flipped = true;
  h->Run("tap 0 0 12");
  EXPECT_FALSE(h->Cell(0, 0, 12).ActiveBool);
}

TEST(TapPlay, NotesClimbToTwelveTwiceAndABadTapPlaysZort) {
  auto h = PlayHarness::Playing(Board());
  std::string taps;
  for (int i = 0; i < 12; ++i) taps += "tap 0 " + std::to_string(i) + " 12\n";
  h->Run(taps);
  std::vector<std::string> notes;
  for (const auto& s : h->Sounds())
    if (s != "Open") notes.push_back(s);
  EXPECT_EQ(notes, (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "12"}));
  // Two active neighbours of a clue that needs one: over-full, so the tap was bad.
  h->Run("tap 0 6 5\ntap 0 4 5");
  EXPECT_EQ(h->Sounds().back(), "Zort");
  EXPECT_EQ(h->Cell(0, 5, 5).CurrentConnectionNumber, 2);
}

TEST(TapPlay, WithSoundOffNothingPlays) {
  auto h = PlayHarness::Playing(Board(), {{"IsSoundActive", "0"}, {"IsFirstOpen", "1"}});
  h->Run("tap 0 0 12\ntap 0 6 5");
  EXPECT_TRUE(h->Sounds().empty());
  EXPECT_TRUE(h->Cell(0, 0, 12).ActiveBool);
}

TEST(TapPlay, ABombSinksFailsAndThrowsItsNeighboursLater) {
  auto h = PlayHarness::Playing({"Bomb", 4, {{5, 5, B}, {6, 5, D}, {4, 5, C}, {5, 6, D}, {9, 9, C}}});
  const engine::Vec3 before = h->Cell(0, 6, 5).transform().position();
  h->Run("tap 0 5 5");
  EXPECT_TRUE(h->Cell(0, 5, 5).ActiveBool);
  EXPECT_FALSE(h->Cell(0, 5, 5).isGameStart);
  EXPECT_TRUE(h->input().IsGameEnded);
  const game::Block& bomb = h->Cell(0, 5, 5);
  ASSERT_TRUE(bomb.BombObject);
  EXPECT_TRUE(bomb.BombObject->activeInHierarchy());  // the bomb shows, and draws
  EXPECT_TRUE(bomb.BombObject->GetComponent<engine::render::SpriteRenderer>());
  h->Run("wait 0.6");
  EXPECT_EQ(h->Sounds(), (std::vector<std::string>{"Open"}));  // not yet
  h->Run("wait 0.4");
  EXPECT_EQ(h->Sounds(), (std::vector<std::string>{"Open", "Bomb"}));
  h->Run("wait 0.5");
  const engine::Vec3 after = h->Cell(0, 6, 5).transform().position();
  EXPECT_GT(after.x - before.x, 0.5f);                              // thrown away from the bomb
  EXPECT_NEAR(h->Cell(0, 9, 9).transform().position().y, 0, 1e-4);  // a cell far away stays
  h->Run("wait 1.5");
  EXPECT_EQ(h->Report()["state"], "fail");
}

TEST(TapPlay, ABombsBlastShakesTheViewAndTheViewComesBack) {
  auto h = PlayHarness::Playing({"Bomb", 4, {{5, 5, B}, {6, 5, D}, {4, 5, C}, {5, 6, D}, {9, 9, C}}});
  const engine::render::Camera* cam = engine::render::Camera::Main(h->runtime().scene());
  ASSERT_TRUE(cam);
  const engine::Vec3 rest = cam->transform().position();
  const auto moved = [&] { return glm::distance(cam->transform().position(), rest) > 1e-3f; };
  h->Run("tap 0 5 5\nwait 0.7");
  EXPECT_FALSE(moved());                   // the bomb sinks first
  EXPECT_GT(h->StepUntil(moved, 0.5), 0);  // then the blast shakes the view
  h->Run("wait 1");
  EXPECT_FALSE(moved());
}

TEST(TapPlay, SolvingTheBoardEndsInSuccess) {
  auto h = PlayHarness::Playing({"Solve", 6, {{3, 5, C}, {2, 5, D, true}, {4, 5, D}, {3, 4, D, true}}});
  h->Run("tap 0 2 5\ntap 0 3 4\nwait 2");
  EXPECT_EQ(h->Report()["state"], "success");
}

}  // namespace
}  // namespace play
