/*
 * Checks the delayed action routine by stepping a hand-driven clock frame by frame, and the
 * shuffle by replaying its generator from the same seed.
 */
#include "game/common/helper.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/standalone_services.hpp"
#include "engine/time/routine.hpp"
#include "engine/time/time.hpp"
#include "tests/support/log_capture.hpp"

using game::Helper;

namespace {

class HelperTest : public ::testing::Test {
 protected:
  // Advances time by 0.1 seconds before resuming the routines, so a waiting routine sees the new
  // time and frame count.
  void Frame() {
    time.BeginFrame(0.1);
    time.EndFixedSteps();
    routines.ResumeFrameWaits();
  }

  engine::StandaloneServices services;
  // These references and the scene are built from services, so services must stay declared before
  // them.
  engine::Time& time = services.time;
  engine::RoutineScheduler& routines = services.routines;
  engine::Scene scene{services.services()};
};

// At 0.1 seconds a frame, the 0.3 second wait is over on frame 3. The routine is still running
// then and ends on frame 4 without a second call.
TEST_F(HelperTest, InvokeActionWaitsCallsOnceThenEndsAFrameLater) {
  engine::Component& owner = scene.CreateObject("owner").AddComponent<engine::Component>();
  std::vector<std::int64_t> calls;
  const engine::RoutineId id =
      engine::StartRoutine(owner, Helper::InvokeAction([&] { calls.push_back(time.frameCount()); }, 0.3f));
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(calls, (std::vector<std::int64_t>{3}));
  EXPECT_TRUE(routines.IsRunning(id));
  Frame();
  EXPECT_FALSE(routines.IsRunning(id));
  EXPECT_EQ(calls.size(), 1u);
}

// The exception must not escape Frame.
TEST_F(HelperTest, AFailingActionIsLoggedAndEndsTheRoutine) {
  testsupport::LogCapture log;
  engine::Component& owner = scene.CreateObject("owner").AddComponent<engine::Component>();
  const engine::RoutineId id =
      engine::StartRoutine(owner, Helper::InvokeAction([] { throw std::runtime_error("action failed"); }, 0));
  Frame();
  EXPECT_FALSE(routines.IsRunning(id));
  EXPECT_TRUE(log.HasError("action failed"));
}

TEST(Helper, ShuffleIsFisherYatesOnItsOwnGenerator) {
  Helper::rand.Seed(3);
  engine::Random replay = Helper::rand;
  std::vector<int> values{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::vector<int> expected = values;
  // Walks from the last index down to 1, drawing only from positions up to i, unlike
  // ExtensionMethodsList::Shuffle, which draws from the whole list.
  for (int i = 9; i >= 1; --i)
    std::swap(expected.at(static_cast<std::size_t>(i)), expected.at(static_cast<std::size_t>(replay.Range(0, i + 1))));
  Helper::Shuffle(values);
  EXPECT_EQ(values, expected);
  std::vector<int> none;
  Helper::Shuffle(none);
  Helper::Pause();
  EXPECT_TRUE(none.empty());
}

}  // namespace
