/*
 * Checks how a per-type instance is looked up in whichever scene is active. The fixture makes its
 * own scene the active one, and Instance() searches it without adding an object when the search
 * fails. The reference it returns turns false once the component is destroyed, and a later call
 * then finds the replacement, if there is one.
 */
#include "game/common/singleton.hpp"

#include <gtest/gtest.h>

#include "engine/core/active_scene.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/standalone_services.hpp"

namespace {

class Controller : public game::Singleton<Controller> {};
class Other : public game::Singleton<Other> {};

class SingletonTest : public ::testing::Test {
 protected:
  SingletonTest() { engine::SetActiveScene(&scene); }
  // This body runs before the scene member is destroyed, so the global pointer does not outlive
  // the scene.
  ~SingletonTest() override { engine::SetActiveScene(nullptr); }
  engine::StandaloneScene scene;
};

TEST_F(SingletonTest, FindsLazilyAndNeverCreates) {
  EXPECT_FALSE(Controller::Instance());
  EXPECT_EQ(scene.objectCount(), 0u);

  engine::GameObject& hidden = scene.CreateObject("hidden");
  hidden.AddComponent<Controller>();
  hidden.SetActive(false);
  EXPECT_FALSE(Controller::Instance());  // only active objects are searched

  engine::GameObject& shown = scene.CreateObject("shown");
  Controller& c = shown.AddComponent<Controller>();
  EXPECT_EQ(Controller::Instance().Get(), &c);
  EXPECT_FALSE(Other::Instance());  // one cache per type
}

TEST_F(SingletonTest, FindsTheNewInstanceAfterASceneReload) {
  scene.RegisterScene(1, [](engine::Scene& s) { s.CreateObject("controller").AddComponent<Controller>(); });
  scene.LoadScene(1);
  // LoadScene only queues the load; the registered builder has run once this returns.
  scene.ApplyPendingLoad();
  const engine::Ref<Controller> first = Controller::Instance();
  ASSERT_TRUE(first);

  scene.LoadScene(1);
  scene.ApplyPendingLoad();
  const engine::Ref<Controller> second = Controller::Instance();
  EXPECT_FALSE(first);
  ASSERT_TRUE(second);
  EXPECT_NE(second.Get(), nullptr);

  scene.Destroy(second->gameObject());
  // Destroy is deferred too, so the lookup is checked after the flush.
  scene.FlushDestroys();
  EXPECT_FALSE(Controller::Instance());
  engine::SetActiveScene(nullptr);
  EXPECT_FALSE(Controller::Instance());  // no scene runs
}

}  // namespace
