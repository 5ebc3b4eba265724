/*
 * Exercises the component that builds a tween from its own fields. The first test switches
 * autoPlay off, fills in the end value and then calls CreateTween and Play itself; the others
 * leave autoPlay alone and let the first frame do both. The fields are set before the tween is
 * made in each case.
 */
#include "engine/tween/tween_animation.hpp"

#include <gtest/gtest.h>

#include "engine/core/transform.hpp"
#include "tests/engine/tween/tween_fixture.hpp"

using namespace engine;

namespace {

using TweenAnimationTest = tweentest::TweenTest;

TEST_F(TweenAnimationTest, AnAuthoredLiftWaitsForCodeToSupplyTheEnd) {
  GameObject& cell = scene.CreateObject("cell");
  cell.transform().SetLocalPosition({3, 0, 4});
  auto& anim = cell.AddComponent<TweenAnimation>();
  anim.kind = TweenAnimationKind::LocalMove;
  anim.ease = EaseType::Linear;
  anim.autoPlay = false;
  int completions = 0;
  anim.AddOnComplete([&] { ++completions; });
  Frames(3);
  EXPECT_EQ(cell.transform().localPosition(), Vec3(3, 0, 4));

  anim.endValue = {3, 0.3f, 4};
  anim.duration = 0.2f;
  anim.CreateTween();
  Frames(1);
  EXPECT_EQ(cell.transform().localPosition(), Vec3(3, 0, 4));  // created paused
  anim.Play();
  // 0.1 s of 0.2 s at a linear ease: half of the 0.3 lift.
  Frames(1);
  EXPECT_NEAR(cell.transform().localPosition().y, 0.15f, 1e-5f);
  Frames(1);
  EXPECT_EQ(cell.transform().localPosition(), Vec3(3, 0.3f, 4));
  EXPECT_EQ(completions, 1);

  anim.Restart();  // finished: made anew, from where the cell now is
  anim.Play();
  // The cell already stands at the end value, so only the second completion shows that this run
  // took place.
  Frames(2);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenAnimationTest, AutoPlayStartsOnTheFirstFrameAndDestroyKillsTheTween) {
  GameObject& obj = scene.CreateObject("pulse");
  auto& anim = obj.AddComponent<TweenAnimation>();
  anim.kind = TweenAnimationKind::Scale;
  anim.endValue = Vec3(2);
  anim.loops = -1;
  anim.loopType = LoopType::Yoyo;
  Frames(1);  // Start creates the tween; its first update comes with the same frame
  EXPECT_TRUE(anim.tween().IsActive());
  EXPECT_GT(obj.transform().localScale().x, 1.0f);
  scene.Destroy(obj);
  // An endless tween never finishes by itself. FlushDestroys comes after Advance within the frame,
  // so the tween has to end with the object and not at a later update.
  Frames(1);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenAnimationTest, ColourKindDrivesABoundColour) {
  GameObject& obj = scene.CreateObject("marker");
  Color colour = Color::White();
  auto& anim = obj.AddComponent<TweenAnimation>();
  anim.kind = TweenAnimationKind::Color;
  anim.endColor = Color{1, 0, 0, 0};
  anim.duration = 0.1f;
  // With an empty target the tween reaches the colour through these two functions alone. They hold
  // a reference to the local, so it must outlive the tween.
  anim.color = {TweenTarget{}, [&] { return colour; }, [&](Color c) { colour = c; }};
  Frames(1);
  EXPECT_EQ(colour, (Color{1, 0, 0, 0}));
}

}  // namespace
