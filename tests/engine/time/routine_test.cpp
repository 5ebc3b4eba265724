/*
 * Runs coroutines owned by scene components through simulated frames and checks when they resume,
 * how errors travel and what ends them. The fixture binds one set of services to a scene, and its
 * Frame() stands in for the frame loop. Tests start a coroutine lambda on a component, step some
 * frames and compare what it recorded. The capturing lambdas are kept in local variables because a
 * suspended coroutine still reaches its captures through the lambda object.
 */
#include "engine/time/routine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/platform/standalone_services.hpp"
#include "engine/time/time.hpp"
#include "tests/support/log_capture.hpp"

using namespace engine;

namespace {

// Drives the parts of a frame that routines care about, 0.02 s per frame.
class RoutineTest : public ::testing::Test {
 protected:
  // Fixed waits resume once per fixed step, so possibly not at all or several times in a frame.
  // Queued destroys come last, after the routines have run.
  void Frame(double dt = 0.02) {
    time.BeginFrame(dt);
    while (time.NextFixedStep()) routines.ResumeFixedWaits();
    time.EndFixedSteps();
    routines.ResumeFrameWaits();
    scene.FlushDestroys();
  }

  Component& MakeOwner(const char* name = "owner") { return scene.CreateObject(name).AddComponent<Component>(); }

  // Declared first because the references and the scene below are built from it; destruction in
  // reverse order lets the scene go before its services.
  StandaloneServices services;
  Time& time = services.time;
  RoutineScheduler& routines = services.routines;
  Scene scene{services.services()};
  std::vector<std::string> trace;
};

TEST_F(RoutineTest, ResumesAtTheRightFrames) {
  Component& owner = MakeOwner();
  std::vector<std::int64_t> frames;
  auto body = [&]() -> Routine {
    frames.push_back(time.frameCount());  // runs at once, up to the first wait
    co_await NextFrame{};
    frames.push_back(time.frameCount());
    co_await WaitSeconds{0.1f};  // 5 frames of 0.02 s
    frames.push_back(time.frameCount());
    co_await WaitSeconds{0};  // still one frame
    frames.push_back(time.frameCount());
  };
  StartRoutine(owner, body());
  for (int i = 0; i < 10; ++i) Frame();
  // The start runs at frame 0 and NextFrame resumes at 1. The wait of 0.1 s takes 0.1 / 0.02 = 5
  // frames, to 6, and the zero wait one more, to 7.
  EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 1, 6, 7}));
  EXPECT_EQ(routines.runningCount(), 0u);
}

TEST_F(RoutineTest, SubRoutinesRunInsideAndPassErrorsUp) {
  testsupport::LogCapture log;
  Component& owner = MakeOwner();
  auto child = [&](int n) -> Routine {
    for (int i = 0; i < n; ++i) {
      trace.push_back("child" + std::to_string(i));
      co_await NextFrame{};
    }
    if (n == 3) throw std::runtime_error("child failed");
  };
  auto parent = [&]() -> Routine {
    co_await child(2);
    trace.push_back("after2");
    co_await child(3);
    trace.push_back("never");
  };
  StartRoutine(owner, parent());
  for (int i = 0; i < 8; ++i) Frame();
  // child(2) finishes normally, so the parent goes on to "after2". child(3) throws after its third
  // entry, and the error leaves the parent at its co_await, so "never" is not recorded.
  EXPECT_EQ(trace, (std::vector<std::string>{"child0", "child1", "after2", "child0", "child1", "child2"}));
  EXPECT_TRUE(log.HasError("child failed"));
}

TEST_F(RoutineTest, DiesWithItsOwnerAndOnDeactivationButNotOnDisable) {
  struct Case {
    const char* name;
    std::function<void(Component&)> act;
    bool keepsRunning;
  } cases[] = {
      {"destroyed", [this](Component& c) { scene.Destroy(c.gameObject()); }, false},
      {"deactivated and shown again",
       [](Component& c) {
         c.gameObject().SetActive(false);
         c.gameObject().SetActive(true);
       },
       false},
      {"component disabled", [](Component& c) { c.SetEnabled(false); }, true},
      {"nothing", [](Component&) {}, true},
  };
  for (const auto& c : cases) {
    Component& owner = MakeOwner(c.name);
    int ticks = 0;
    auto body = [&ticks]() -> Routine {
      for (;;) {
        ++ticks;
        co_await NextFrame{};
      }
    };
    StartRoutine(owner, body());
    Frame();
    c.act(owner);
    // Counted right after the act. Frame() resumes routines before it flushes destroys, so the
    // destroyed case passes only if Destroy stops the routine at once.
    const int before = ticks;
    Frame();
    Frame();
    EXPECT_EQ(ticks > before, c.keepsRunning) << c.name;
    // `ticks` and `body` belong to this pass of the loop. A routine still running would use them
    // after their end during the next pass.
    routines.StopAll(owner);
  }
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectFails) {
  testsupport::LogCapture log;
  Component& owner = MakeOwner();
  owner.gameObject().SetActive(false);
  bool ran = false;
  auto body = [&]() -> Routine {
    ran = true;
    co_return;
  };
  // A refused start returns 0. `ran` staying false shows that calling body() alone executes
  // nothing, as the coroutine waits to be started.
  EXPECT_EQ(StartRoutine(owner, body()), 0u);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(log.HasError("inactive"));
}

}  // namespace
