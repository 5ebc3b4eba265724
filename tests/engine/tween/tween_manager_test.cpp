/*
 * Steps the tween manager by hand and checks its timing, its order of updates and the ways a tween
 * can end. A tween is created through tweens and set up by chained calls on its handle, then waits
 * for its first update, after any delay, to read its start value. It ends by completing, being
 * killed, losing its target or having its setter fail, and the tests record callbacks in events to
 * pin down which ones fire and in what order. Frames uses 0.1 s steps by default, and the expected
 * fractions build on that.
 */
#include "engine/tween/tween_manager.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/transform.hpp"
#include "tests/engine/tween/tween_fixture.hpp"
#include "tests/support/log_capture.hpp"

using namespace engine;

namespace {

using TweenManagerTest = tweentest::TweenTest;

TEST_F(TweenManagerTest, ReadsTheStartAtTheFirstUpdateAndCompletesInOrder) {
  Transform& a = Make("a");
  Transform& b = Make("b");
  tweens.LocalMove(a, {10, 0, 0}, 0.4f)
      .SetEase(EaseType::Linear)
      .OnComplete([&] { events.push_back("a done"); })
      .OnKill([&] { events.push_back("a killed"); });
  tweens.LocalMoveX(b, 4, 0.2f).SetEase(EaseType::Linear).OnComplete([&] { events.push_back("b done"); });
  a.SetLocalPosition({2, 0, 0});  // after creation, before the first update: this is the start

  Frames(1);
  EXPECT_NEAR(a.localPosition().x, 2 + 8 * 0.25f, 1e-5f);
  EXPECT_NEAR(b.localPosition().x, 2.0f, 1e-5f);
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"b done"}));
  EXPECT_EQ(b.localPosition().x, 4.0f);
  Frames(2);
  // A natural finish runs both callbacks, completion first and kill second.
  EXPECT_EQ(events, (std::vector<std::string>{"b done", "a done", "a killed"}));
  EXPECT_EQ(a.localPosition(), Vec3(10, 0, 0));
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenManagerTest, TheNewestTweenOnAPropertyWinsAndTinyDeltasAreSkipped) {
  Transform& t = Make();
  tweens.LocalMoveY(t, 10, 1).SetEase(EaseType::Linear);
  tweens.LocalMoveY(t, -10, 1).SetEase(EaseType::Linear);
  // This delta must not count as the first update. If it did, both tweens would read a start of
  // about 0 and the next frame would give -1 instead of -0.1.
  tweens.Advance(1e-7f);
  EXPECT_EQ(t.localPosition().y, 0.0f);
  Frames(1);  // the second starts from what the first has just set: 1 + (-10 - 1) * 0.1
  EXPECT_NEAR(t.localPosition().y, -0.1f, 1e-5f);
  // Both tweens still run and write in creation order, so the later one overwrites the earlier
  // each frame: 1 - 11 * 0.2 = -1.2.
  Frames(1);
  EXPECT_NEAR(t.localPosition().y, 1 + (-10 - 1) * 0.2f, 1e-4f);
}

TEST_F(TweenManagerTest, ZeroDurationAppliesAndCompletesAtTheFirstUpdate) {
  Transform& t = Make();
  bool done = false;
  tweens.Scale(t, 0.4f, 0).OnComplete([&] { done = true; });
  // Nothing happens inside the creating call, which leaves time for OnComplete to be attached
  // further along the chain.
  EXPECT_FALSE(done);
  EXPECT_EQ(t.localScale(), Vec3(1));
  Frames(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(t.localScale(), Vec3(0.4f));
}

TEST_F(TweenManagerTest, LoopsRestartAndYoyo) {
  struct Case {
    int loops;
    LoopType type;
    std::vector<float> values;  // after each 0.25 s frame, duration 0.5, linear 0 -> 1
    bool completes;
  };
  // An odd number of yoyo passes ends on 1, an even number on 0. With Restart, the frame that
  // lands on the loop boundary already shows the next pass's 0, while the last pass stays on 1.
  // The repeated last value in the finite rows is a frame after the end, when the value no longer
  // changes.
  const Case cases[] = {
      {-1, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f}, false},
      {3, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, true},
      {2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}, true},
      {2, LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, true},
  };
  for (const Case& c : cases) {
    float value = 0;
    bool completed = false;
    tweens
        .To(
            TweenTarget{}, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
        .SetEase(EaseType::Linear)
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { completed = true; });
    std::vector<float> seen;
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      tweens.Advance(0.25f);
      seen.push_back(value);
    }
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.values[i], 1e-5f) << c.loops << " @" << i;
    EXPECT_EQ(completed, c.completes) << c.loops;
    // The endless row's tween must be gone before value and completed leave scope, because its
    // lambdas refer to them.
    tweens.KillAll(nullptr);
  }
}

TEST_F(TweenManagerTest, DelayWaitsBeforeReadingTheStartAndCarriesTheRest) {
  Transform& t = Make();
  tweens.LocalMoveX(t, 10, 1).SetEase(EaseType::Linear).SetDelay(0.15f);
  Frames(1);
  t.SetLocalPosition({5, 0, 0});  // still in the delay: becomes the start
  // At 0.2 s the 0.15 s delay is over by 0.05 s, and that rest is spent on the tween at once: 5 +
  // 5 * 0.05 = 5.25.
  Frames(1);
  EXPECT_NEAR(t.localPosition().x, 5 + 5 * 0.05f, 1e-4f);
}

TEST_F(TweenManagerTest, CompleteAllFinishesFiniteTweensOfThatTargetOnly) {
  Transform& t = Make("t");
  Transform& other = Make("other");
  float pulse = 0;
  tweens.LocalMove(t, {0, 5, 0}, 1).OnComplete([&] { events.push_back("move done"); });
  tweens.Scale(t, 2, 1).SetDelay(3).OnComplete([&] { events.push_back("scale done"); });  // not started yet
  tweens
      .To(
          TweenTarget::Of(t), [&] { return pulse; }, [&](float v) { pulse = v; }, 1.0f, 1)
      .SetLoops(-1, LoopType::Yoyo);
  tweens.LocalMove(other, {1, 1, 1}, 1);
  Frames(1);

  // Counts the move and the scale that is still in its delay, which jumps straight to its end
  // value. The endless pulse has no end to go to and is passed over.
  EXPECT_EQ(tweens.CompleteAll(t), 2);
  EXPECT_EQ(events, (std::vector<std::string>{"move done", "scale done"}));  // own callbacks still fire
  EXPECT_EQ(t.localPosition(), Vec3(0, 5, 0));
  EXPECT_EQ(t.localScale(), Vec3(2));
  EXPECT_EQ(tweens.activeCount(), 2u);  // the endless one and the other target's
  EXPECT_TRUE(tweens.IsTweening(&t));

  // Only the pulse is left on this target, since the two completed tweens are already gone.
  EXPECT_EQ(tweens.KillAll(t), 1);
  EXPECT_FALSE(tweens.IsTweening(&t));
  EXPECT_TRUE(tweens.IsTweening(&other));
}

TEST_F(TweenManagerTest, KillLeavesTheValueWhereItStandsWithoutCompletion) {
  Transform& t = Make();
  const TweenHandle h =
      tweens.LocalMoveX(t, 10, 1).SetEase(EaseType::Linear).OnComplete([&] { events.push_back("done"); }).OnKill([&] {
        events.push_back("killed");
      });
  Frames(5);
  h.Kill();
  // Long enough for the tween to have reached 10 if it were still running.
  Frames(10);
  EXPECT_NEAR(t.localPosition().x, 5.0f, 1e-4f);
  EXPECT_EQ(events, (std::vector<std::string>{"killed"}));
  // A finished tween's handle is inert.
  EXPECT_FALSE(h.IsActive());
  h.SetEase(EaseType::InQuad).SetLoops(3).Complete();
  h.Kill();
  // Neither Complete nor the second Kill on the ended tween fires a callback again.
  EXPECT_EQ(events.size(), 1u);
  EXPECT_FALSE(TweenHandle().IsActive());
}

TEST_F(TweenManagerTest, ADestroyedTargetEndsSilentlyWithItsKillCallback) {
  testsupport::LogCapture log;
  GameObject& obj = scene.CreateObject("gone");
  tweens.LocalMove(obj.transform(), {1, 1, 1}, 1).OnComplete([&] { events.push_back("done"); }).OnKill([&] {
    events.push_back("killed");
  });
  tweens.Scale(obj.transform(), 2, 1).Pause();  // paused tweens go too
  Frames(1);
  scene.Destroy(obj);
  // Within a frame the tweens advance before destroyed objects are flushed, so the tweens first
  // meet the missing target in the frame after this one.
  Frames(1);  // destroyed at the end of this frame
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"killed"}));
  EXPECT_EQ(tweens.activeCount(), 0u);
  // One warning for each tween, the paused one included.
  EXPECT_EQ(log.warnings().size(), 2u);
}

// The two failures are treated differently. A throwing completion callback is logged as an error
// after the end value has been applied; a throwing setter is logged as a warning and ends its
// tween without calling OnComplete.
TEST_F(TweenManagerTest, FailingCallbacksAndSettersAreLoggedAndContained) {
  testsupport::LogCapture log;
  Transform& t = Make();
  tweens.LocalMoveX(t, 1, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
  tweens
      .To(
          TweenTarget{}, [] { return 0.0f; }, [](float) { throw std::runtime_error("no such property"); }, 1.0f, 1)
      .OnComplete([&] { events.push_back("never"); });
  Frames(2);
  EXPECT_EQ(t.localPosition().x, 1.0f);
  EXPECT_TRUE(log.HasError("boom"));
  EXPECT_TRUE(log.HasWarning("no such property"));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenManagerTest, CallbacksMayStartTheNextTween) {
  Transform& t = Make();
  tweens.Scale(t, 1.3f, 0.1f).SetEase(EaseType::Linear).OnComplete([&] {
    tweens.Scale(t, 1.0f, 0.1f).SetEase(EaseType::Linear).OnComplete([&] { events.push_back("back"); });
  });
  // The tween started inside the callback must wait for the next Advance. Updated in the same
  // pass, its 0.1 s would be used up and the scale would already be back at 1.
  Frames(1);
  EXPECT_EQ(t.localScale(), Vec3(1.3f));
  Frames(1);
  EXPECT_EQ(t.localScale(), Vec3(1.0f));
  EXPECT_EQ(events, (std::vector<std::string>{"back"}));
}

TEST_F(TweenManagerTest, RestartGoesBackToTheStartAndPauseHolds) {
  Transform& t = Make();
  const TweenHandle h = tweens.LocalMoveX(t, 10, 1).SetEase(EaseType::Linear);
  Frames(5);
  h.Pause();
  Frames(3);
  EXPECT_NEAR(t.localPosition().x, 5.0f, 1e-4f);
  // Writes the start value back at once, without waiting for an update, and also lifts the pause:
  // the next two frames move the object to 2.
  h.Restart();
  EXPECT_EQ(t.localPosition().x, 0.0f);
  Frames(2);
  EXPECT_NEAR(t.localPosition().x, 2.0f, 1e-4f);
}

}  // namespace
