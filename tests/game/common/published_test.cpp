// Which instance a published handle holds, and letting go of it.
#include "game/common/published.hpp"

#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/platform/standalone_services.hpp"

namespace game {
namespace {

// Carries no data, because the tests tell instances apart by address alone.
class Thing : public engine::Component {};

TEST(Published, TheRuleDecidesWhichOfTwoInstancesHoldsTheHandle) {
  engine::StandaloneScene scene;
  Thing& a = scene.CreateObject("a").AddComponent<Thing>();
  Thing& b = scene.CreateObject("b").AddComponent<Thing>();
  Published<Thing> last;
  Published<Thing, PublishRule::FirstAlive> first;
  // Under the default rule the later publisher takes over, so `last` moves from a to b. FirstAlive
  // refuses b for as long as a lives, and the false result tells the caller so.
  EXPECT_TRUE(last.Publish(a));
  EXPECT_TRUE(last.Publish(b));
  EXPECT_TRUE(first.Publish(a));
  EXPECT_FALSE(first.Publish(b));
  EXPECT_EQ(last.Get(), &b);
  EXPECT_EQ(first.Get(), &a);

  last.Withdraw(a);  // a does not hold it
  EXPECT_EQ(last.Get(), &b);
  scene.DestroyImmediate(a.gameObject());
  EXPECT_FALSE(first);  // its holder is gone: the next one takes it
  EXPECT_TRUE(first.Publish(b));
  EXPECT_EQ(first.Get(), &b);
  first.Withdraw(b);
  EXPECT_EQ(first.Get(), nullptr);
  // Get reports an empty handle as null, whereas the arrow throws before a member can be reached
  // through it.
  EXPECT_THROW(first->gameObject(), engine::MissingReferenceError);
}

TEST(Published, GetOrFindsAndPublishesOnlyWhenNoneIsPublished) {
  engine::StandaloneScene scene;
  Thing& a = scene.CreateObject("a").AddComponent<Thing>();
  Thing& b = scene.CreateObject("b").AddComponent<Thing>();
  Published<Thing> handle;
  int searches = 0;
  // Counts its own calls, so a total of one after two GetOr calls proves that the first call
  // published what it found.
  auto findB = [&]() -> Thing* {
    ++searches;
    return &b;
  };
  EXPECT_EQ(handle.GetOr(findB), &b);
  EXPECT_EQ(handle.GetOr(findB), &b);
  EXPECT_EQ(searches, 1);
  handle.Publish(a);
  EXPECT_EQ(handle.GetOr(findB), &a);
  EXPECT_EQ(handle.GetOr([]() -> Thing* { return nullptr; }), &a);
}

}  // namespace
}  // namespace game
