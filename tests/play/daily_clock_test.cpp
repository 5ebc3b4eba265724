// A set date starts the local clock, which then runs on: with game time headless, with real time
// in a window (where a stalled frame still moves the clock by the time that passed).
#include <gtest/gtest.h>

#include "app/game_session.hpp"
#include "tests/support/log_capture.hpp"

namespace play {
namespace {

TEST(DailyClock, ASetDateRunsOnWithGameTimeHeadlessAndRealTimeInAWindow) {
  struct Case {
    bool headless;
    long long afterLongFrame;  // seconds the clock moves in one frame of 5 s of real time
  } cases[] = {{true, 0}, {false, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.headless ? "headless" : "window");
    testsupport::TempDir data;
    app::CommandLine cl;
    cl.headless = c.headless;
    cl.mute = true;
    cl.dataDir = data.path();
    cl.date = engine::LocalDateTime{2024, 3, 17, 23, 59, 50};
    app::GameSession session(cl);
    session.StartLevel();
    engine::Runtime& rt = session.runtime();
    const engine::LocalDateTime start = rt.clock().Now();
    EXPECT_EQ(engine::SecondsBetween(*cl.date, start), 0);
    rt.Frame(5.0);  // game time takes at most a third of a second of it
    EXPECT_EQ(engine::SecondsBetween(start, rt.clock().Now()), c.afterLongFrame);
    rt.Advance(12.0);
    EXPECT_EQ(engine::SecondsBetween(start, rt.clock().Now()), c.afterLongFrame + 12);
  }
}

}  // namespace
}  // namespace play
