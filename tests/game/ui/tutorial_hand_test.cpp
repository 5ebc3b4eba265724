// The tutorial hand: one hand per stack piece with units left, in turn, and the slow turn of Rotate.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/transform.hpp"
#include "game/board/m_stack.hpp"
#include "game/ui/m_tut.hpp"
#include "game/ui/rotate.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace {

using game::M_Tut;

class TutorialHand : public ::testing::Test {
 protected:
  /// A stack piece as the board builds it: root (M_Stack) > body > tagged collider.
  game::M_Stack& Piece(int units) {
    engine::GameObject& root = ui.scene().CreateObject("StackPiece");
    auto& stack = root.AddComponent<game::M_Stack>();
    stack.StackNumber = units;
    engine::GameObject& body = ui.scene().CreateObject("Body", &root.transform());
    ui.scene().CreateObject("Top", &body.transform()).SetTag("StackObject");
    return stack;
  }

  M_Tut& Tutorial(int hands) {
    engine::GameObject& root = ui.scene().Instantiate([&](engine::Scene& s) -> engine::GameObject& {
      engine::GameObject& t = s.CreateObject("Tutorial");
      auto& tut = t.AddComponent<M_Tut>();
      for (int i = 0; i < hands; ++i) {
        engine::GameObject& hand = s.CreateObject("Hand" + std::to_string(i), &t.transform());
        hand.SetActive(false);
        tut.Hands.push_back(hand.ref());
      }
      return t;
    });
    return *root.GetComponent<M_Tut>();
  }

  /// The hand showing after `seconds` more.
  std::optional<int> After(const M_Tut& tut, double seconds) {
    ui.Wait(seconds);
    return tut.shownHand();
  }

  uitest::UiScene ui;
};

TEST_F(TutorialHand, EachPieceWithUnitsLeftGetsItsHandInTurn) {
  Piece(3);
  game::M_Stack& second = Piece(1);  // used up
  Piece(2);
  M_Tut& tut = Tutorial(3);
  ASSERT_EQ(tut.StackObjects.size(), 3u);
  EXPECT_EQ(tut.shownHand(), 0);
  EXPECT_EQ(After(tut, 2.0), 0);
  EXPECT_EQ(After(tut, 0.3), 2);  // the second is skipped
  EXPECT_EQ(After(tut, 2.0), 2);
  second.StackNumber = 2;         // taken back: units to lay again
  EXPECT_EQ(After(tut, 0.3), 0);  // the next cycle
  EXPECT_EQ(After(tut, 2.15), 1);
  EXPECT_EQ(After(tut, 2.15), 2);
  int shown = 0;
  for (const auto& h : tut.Hands) shown += h->activeSelf();
  EXPECT_EQ(shown, 1);
}

TEST_F(TutorialHand, EveryPieceUsedUpShowsNoHandAndFramesGoOn) {
  game::M_Stack& a = Piece(1);
  Piece(1);
  M_Tut& tut = Tutorial(2);
  const auto frames = ui.runtime().time().frameCount();
  EXPECT_EQ(After(tut, 1.0), std::nullopt);
  EXPECT_GT(ui.runtime().time().frameCount(), frames + 40);  // the cycles did not hold the frame
  a.StackNumber = 2;
  EXPECT_EQ(After(tut, 0.05), 0);
}

TEST_F(TutorialHand, PiecesBuiltAfterTheTutorialAreFoundAndHandsWithoutAPieceAreSkipped) {
  M_Tut& tut = Tutorial(3);  // the level builds its pieces after the tutorial object
  EXPECT_EQ(After(tut, 0.1), std::nullopt);
  Piece(4);
  EXPECT_EQ(After(tut, 0.1), 0);
  EXPECT_EQ(After(tut, 2.15), 0);  // hands 1 and 2 have no piece
}

TEST_F(TutorialHand, HidingTheTutorialEndsTheHints) {
  Piece(3);
  Piece(3);
  M_Tut& tut = Tutorial(2);
  tut.gameObject().SetActive(false);  // the level is won
  ui.Wait(3);
  EXPECT_EQ(tut.shownHand(), 0);     // left as it was, hidden with the tutorial
  tut.gameObject().SetActive(true);  // a new enable starts from the first hand
  EXPECT_EQ(After(tut, 2.2), 1);
}

TEST(Rotate, TurnsAtItsRateAboutItsOwnAxes) {
  struct Case {
    engine::Vec3 euler;
    float speed;
    double seconds;
    engine::Vec3 forward;  // where +z ends up
  };
  const Case cases[] = {
      {{0, 90, 0}, 2, 0.5, {1, 0, 0}},  // 180 degrees a second: a quarter turn in half a second
      {{0, 90, 0}, 2, 1.0, {0, 0, -1}},
      {{0, 0, 30}, 1, 1.0, {0, 0, 1}},   // about z, forward stays
      {{90, 0, 0}, 1, 1.0, {0, -1, 0}},  // +90 about x turns forward into down
  };
  for (const Case& c : cases) {
    uitest::UiScene ui;
    engine::GameObject& o = ui.scene().CreateObject("Rays");
    auto& r = o.AddComponent<game::Rotate>();
    r.eulerAngles = c.euler;
    r.speed = c.speed;
    ui.Wait(c.seconds);
    const engine::Vec3 f = o.transform().forward();
    EXPECT_NEAR(f.x, c.forward.x, 0.03f);
    EXPECT_NEAR(f.y, c.forward.y, 0.03f);
    EXPECT_NEAR(f.z, c.forward.z, 0.03f);
  }
}

}  // namespace
