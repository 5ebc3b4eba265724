/*
 * Tests coroutine tasks on a scheduler that is pumped by hand, once per simulated frame. The
 * fixture replaces the scheduler's clock with its own `now`, so delays end at exact, repeatable
 * moments. Tasks begin running when called, and from then on progress only inside Frame().
 * Failures are followed both ways: through an awaiting task that catches them, and into the log
 * when nobody does.
 */
#include "engine/time/task.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/time.hpp"
#include "tests/support/log_capture.hpp"

using namespace engine;
using namespace std::chrono_literals;

namespace {

class TaskTest : public ::testing::Test {
 protected:
  // The members depend on each other in declaration order: time, tasks, scope. The clock is set in
  // the body because `now`, declared after them, has no value until all members are initialised.
  TaskTest() : tasks(&time), scope(tasks) { tasks.SetClockOverride(now); }
  void Frame(std::chrono::milliseconds realStep = 16ms) {
    now += realStep;
    // The scheduler must see the new time before Pump(), or a delay ending in this frame would
    // resume one frame late.
    tasks.SetClockOverride(now);
    time.BeginFrame(0.016);
    tasks.Pump();
  }
  Time time;
  TaskScheduler tasks;
  TaskScheduler::CurrentScope scope;
  TaskScheduler::Clock::time_point now{};
  std::vector<std::string> trace;
};

TEST_F(TaskTest, RunsEagerlyAndEachAwaitHopCostsAFrame) {
  auto inner = [&]() -> Task<int> {
    trace.push_back("inner start");
    co_await NextFrameAsync{};
    trace.push_back("inner resumed");
    co_return 7;
  };
  auto outer = [&]() -> Task<int> {
    const int v = co_await inner();
    trace.push_back("outer got " + std::to_string(v));
    co_return v + 1;
  };
  Task<int> t = outer();
  EXPECT_EQ(trace, (std::vector<std::string>{"inner start"}));
  Frame();  // inner resumes and finishes; outer's continuation is posted for the next pump
  // Only the two entries of `inner` are there: its completion does not resume `outer` within the
  // same pump.
  EXPECT_EQ(trace.size(), 2u);
  Frame();
  EXPECT_TRUE(t.done());
  EXPECT_EQ(trace.back(), "outer got 7");
}

TEST_F(TaskTest, DelayIsRealTimeRoundedUpToAFrame) {
  bool done = false;
  auto body = [&]() -> Task<> {
    co_await Delay{100};
    done = true;
  };
  body();                                   // dropping the task does not cancel it
  for (int i = 0; i < 6; ++i) Frame(16ms);  // 96 ms
  EXPECT_FALSE(done);
  Frame(16ms);  // 112 ms
  EXPECT_TRUE(done);
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskThenReportsTheFailure) {
  testsupport::LogCapture log;
  int finished = 0;
  auto worker = [&](int ms, bool fail) -> Task<> {
    co_await Delay{ms};
    ++finished;
    if (fail) throw std::runtime_error("worker failed");
  };
  std::string outcome;
  auto all = [&]() -> Task<> {
    std::vector<Task<>> list;
    // The failing worker ends first, at 10 ms, and the other at 50 ms. Both are counted, so
    // WhenAll does not give up at the first error but rethrows it once all have ended.
    list.push_back(worker(10, true));
    list.push_back(worker(50, false));
    try {
      co_await WhenAll(std::move(list));
      outcome = "ok";
    } catch (const std::exception& e) {
      outcome = e.what();
    }
  };
  all();
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(outcome, "worker failed");
  EXPECT_FALSE(log.HasError("worker failed"));  // observed, so not logged as lost
}

TEST_F(TaskTest, UnobservedFailureIsLoggedAndPendingFramesAreFreed) {
  testsupport::LogCapture log;
  auto failing = []() -> Task<> {
    co_await NextFrameAsync{};
    throw std::runtime_error("lost failure");
  };
  failing();
  // A delay of 1000 s cannot end within the two 16 ms frames below, so this task is still
  // suspended when the fixture is destroyed.
  auto forever = []() -> Task<> { co_await Delay{1000000}; };
  forever();  // freed by the scheduler at the end of the test; LeakSanitizer checks it
  Frame();
  Frame();
  EXPECT_TRUE(log.HasError("lost failure"));
}

}  // namespace
