// A preference store that cannot be written: the player is told once, and play moves on from level to level.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/store/pref_store.hpp"
#include "tests/play/level_flow.hpp"
#include "tests/play/play_harness.hpp"

namespace play {
namespace {

TEST(UnsavedProgress, TheNoticeShowsOnceAndNextStillMovesOn) {
  PlayOptions o;
  o.files = {{"Unsaved", OneClueLevel("Unsaved").ToJson()}};
  o.level = "Unsaved";
  // A folder where SQLite wants its write-ahead log: the database cannot be opened for writing.
  o.prepareData = [](const std::string& dir) { std::filesystem::create_directory(dir + "/prefs.sqlite-wal"); };
  PlayHarness h(o);
  ASSERT_FALSE(h.runtime().prefs().writable());
  EXPECT_EQ(h.log().errors().size(), 1u);
  EXPECT_TRUE(Showing(h, "StoreProblemNotice"));
  h.Wait(9);
  EXPECT_FALSE(Showing(h, "StoreProblemNotice")) << "the notice stays a few seconds";

  if (!h.input().IsGameStart) h.Run("wait 0.1\nclick PlayButton");
  ASSERT_TRUE(TapCell(h, 0, 6, 5));
  ASSERT_TRUE(WaitFor(h, [&] { return Showing(h, "NextButton"); }));
  const int loads = h.runtime().scene().loadCount();
  h.Run("key W");
  game::M_Level& next = WaitForNextLevel(h, loads);
  EXPECT_EQ(next.state().MainLevelNumber, 1) << "the counters moved on in memory";
  EXPECT_FALSE(Showing(h, "StoreProblemNotice")) << "told once per run";
  EXPECT_EQ(h.log().errors().size(), 1u) << h.log().errors().back();
}

}  // namespace
}  // namespace play
