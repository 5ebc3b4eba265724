// The world survives objects and components going at any time, and the scene surviving the world.
#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/physics/physics_fixture.hpp"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, DestroyedObjectsLeaveTheWorldAndHandlesReadAsNone) {
  GameObject& near = Box("near", {0, 0, 5});
  GameObject& far = Box("far", {0, 0, 10});
  Rigidbody& falling = Cube("falling", {3, 5, 0});
  world.Step();
  auto hit = CastForward({0, 0, 0});
  ASSERT_TRUE(hit);
  ASSERT_EQ(hit->gameObject.Get(), &near);

  scene.Destroy(near);
  scene.Destroy(falling.gameObject());
  EXPECT_TRUE(CastForward({0, 0, 0}));  // deferred: still there until the end of the frame
  scene.FlushDestroys();
  EXPECT_FALSE(hit->collider);
  EXPECT_FALSE(hit->gameObject);
  EXPECT_EQ(world.colliderCount(), 1u);
  EXPECT_EQ(world.bodyCount(), 0u);
  world.Step();
  auto after = CastForward({0, 0, 0});
  ASSERT_TRUE(after);
  EXPECT_EQ(after->gameObject.Get(), &far);
}

TEST_F(PhysicsTest, ObjectDestroyedBetweenStepsWhileInFlight) {
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 5; ++i) bodies.push_back(&Cube("c" + std::to_string(i), {static_cast<float>(i) * 0.9f, 1, 0}));
  Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  for (int i = 0; i < 5; ++i) {
    world.Step();
    scene.Destroy(bodies[static_cast<std::size_t>(i)]->gameObject());
    scene.FlushDestroys();
  }
  world.Step();
  EXPECT_EQ(world.bodyCount(), 0u);
  EXPECT_EQ(world.colliderCount(), 1u);
}

TEST_F(PhysicsTest, RemovingTheBodyLeavesItsColliderStandingAlone) {
  Rigidbody& body = Cube("cube", {0, 0, 5});
  body.SetKinematic(true);
  scene.Destroy(static_cast<Component&>(body));
  scene.FlushDestroys();
  EXPECT_EQ(world.bodyCount(), 0u);
  auto hit = CastForward({0, 0, 0});
  ASSERT_TRUE(hit);
  EXPECT_FALSE(hit->rigidbody);
  EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);

  // And a body added later takes the collider in.
  auto& again = hit->gameObject->AddComponent<Rigidbody>();
  EXPECT_EQ(CastForward({0, 0, 0})->rigidbody.Get(), &again);
}

// A body takes in exactly the colliders of its object that are in the world when it comes,
// whatever they went through before, and the ones that come after.
TEST_F(PhysicsTest, ABodyTakesInTheCollidersOfItsObjectThatAreInTheWorld) {
  GameObject& go = Box("cube", {0, 0, 5});
  auto& cycled = *go.GetComponent<BoxCollider>();
  auto& off = go.AddComponent<BoxCollider>(Vec3(0), Vec3(2));
  cycled.SetEnabled(false);
  off.SetEnabled(false);
  cycled.SetEnabled(true);  // left the world and joined again
  Rigidbody& body = go.AddComponent<Rigidbody>();
  EXPECT_EQ(cycled.attachedRigidbody().Get(), &body);
  EXPECT_FALSE(off.attachedRigidbody());
  off.SetEnabled(true);
  EXPECT_EQ(off.attachedRigidbody().Get(), &body);

  // Once its colliders are all gone, a new body finds none.
  scene.Destroy(static_cast<Component&>(body));
  cycled.SetEnabled(false);
  off.SetEnabled(false);
  scene.FlushDestroys();
  Rigidbody& bare = go.AddComponent<Rigidbody>();
  EXPECT_FALSE(CastForward({0, 0, 0}));
  off.SetEnabled(true);
  EXPECT_EQ(CastForward({0, 0, 0})->rigidbody.Get(), &bare);
}

TEST_F(PhysicsTest, DestroyingAColliderOfADynamicBodyRebuildsIt) {
  Rigidbody& body = Cube("cube", {0, 0, 5});
  body.SetUseGravity(false);
  auto& second = body.gameObject().AddComponent<BoxCollider>(Vec3(0, 0, -1), Vec3(1));
  EXPECT_NEAR(CastForward({0, 0, 0})->point.z, 3.5f, 1e-3f);
  body.SetVelocity({0, 1, 0});
  world.Step();
  scene.Destroy(static_cast<Component&>(second));
  scene.FlushDestroys();
  world.Step();
  EXPECT_NEAR(body.velocity().y, 1.0f, 1e-4f);  // the rebuild keeps its motion
  auto hit = world.Raycast(Ray{{0, 2 * kStepSeconds, 0}, {0, 0, 1}}, 100);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
}

TEST_F(PhysicsTest, InactiveBodyLeavesTheSimulationAndComesBack) {
  Rigidbody& body = Cube("cube", {0, 10, 0});
  Steps(5);
  const Vec3 before = body.transform().position();
  body.gameObject().SetActive(false);
  EXPECT_EQ(world.bodyCount(), 0u);
  Steps(5);
  EXPECT_EQ(body.transform().position(), before);
  body.gameObject().SetActive(true);
  Steps(5);
  EXPECT_LT(body.transform().position().y, before.y);
}

TEST(PhysicsWorldLifetimeTest, SceneMayOutliveTheWorld) {
  auto world = std::make_unique<PhysicsWorld>();
  StandaloneServices services;
  Scene scene(services.Use(*world).services());
  GameObject& a = scene.CreateObject("a");
  a.AddComponent<BoxCollider>();
  a.AddComponent<Rigidbody>().SetKinematic(false);
  GameObject& b = scene.CreateObject("b");
  b.AddComponent<BoxCollider>();
  world->Step();
  // The world lets go of what it held; leaving it afterwards touches nothing.
  world.reset();
  a.SetActive(false);
  scene.Destroy(b);
  scene.FlushDestroys();
}

}  // namespace
}  // namespace physics_test
