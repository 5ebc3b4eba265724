// The climb after a win, ended early: by a tap on its panel, by the W key, by the end of the run.
// Whenever it ends, it leaves the leaderboard exactly as the whole climb does with the same seed.
#include <gtest/gtest.h>

#include <memory>

#include "engine/store/pref_store.hpp"
#include "tests/play/level_flow.hpp"
#include "tests/support/log_capture.hpp"

namespace play {
namespace {

using nlohmann::json;

PlayOptions OneClue(const std::string& dataDir = {}) {
  PlayOptions o;
  o.files = {{"SkipOne", OneClueLevel("SkipOne").ToJson()}};
  o.level = "SkipOne";
  o.dataDir = dataDir;
  return o;
}

/// Wins the level and waits until the climb has begun.
void WinAndStartTheClimb(PlayHarness& h) {
  if (!h.input().IsGameStart) h.Run("wait 0.1\nclick PlayButton");
  ASSERT_TRUE(TapCell(h, 0, 6, 5));
  ASSERT_TRUE(WaitFor(
      h, [&] { return h.Report()["leaderboard"]["climbing"] == true; }, 5));
}

/// What a climb stores: the scores, the rank and the standings' rows.
json Stored(const json& prefs) {
  json out = json::object();
  for (const auto& [key, value] : prefs.items())
    if (key.rfind("Leader", 0) == 0 || key == "PlayerScore") out[key] = value;
  return out;
}

struct Climbed {
  json stored;
  json view;
};

Climbed WholeClimb() {
  PlayHarness h(OneClue());
  WinAndStartTheClimb(h);
  EXPECT_TRUE(WaitFor(
      h, [&] { return Showing(h, "NextButton"); }, 15));
  return {Stored(h.Report()["prefs"]), h.Report()["leaderboard"]["view"]};
}

TEST(ClimbSkip, ATapOnThePanelAtAnyMomentEndsTheClimbAsTheWholeClimbEnds) {
  const Climbed whole = WholeClimb();
  ASSERT_TRUE(whole.stored.contains("LeaderboardPlayerRank"));
  ASSERT_TRUE(whole.stored.contains("LeaderBoardSlot0"));
  // Growing in, scrolling, making room, confirming the rank, the last pause.
  int tapped = 0;
  for (const double at : {0.0, 0.15, 0.6, 2.5, 4.5, 5.2, 6.5}) {
    SCOPED_TRACE("tapped " + std::to_string(at) + " s into the climb");
    PlayHarness h(OneClue());
    WinAndStartTheClimb(h);
    h.Wait(at);
    if (!h.Report()["leaderboard"]["climbing"]) continue;
    EXPECT_FALSE(Showing(h, "NextButton"));
    h.Run("click LeaderboardPanel");
    ++tapped;
    EXPECT_FALSE(h.Report()["leaderboard"]["climbing"]) << "ended at once";
    EXPECT_TRUE(Showing(h, "NextButton"));
    EXPECT_EQ(Stored(h.Report()["prefs"]), whole.stored);
    EXPECT_EQ(h.Report()["leaderboard"]["view"], whole.view);
    // Nothing of the cut climb moves a row afterwards.
    h.Wait(1.0);
    EXPECT_EQ(h.Report()["leaderboard"]["view"], whole.view);
    EXPECT_EQ(Stored(h.Report()["prefs"]), whole.stored);
    EXPECT_EQ(h.Report()["errors"], json::array());
  }
  EXPECT_GE(tapped, 6) << "the taps fell while the climb played";
}

TEST(ClimbSkip, TheWKeyMidClimbKeepsTheClimbsResult) {
  const Climbed whole = WholeClimb();
  PlayHarness h(OneClue());
  WinAndStartTheClimb(h);
  h.Wait(1.0);
  const int loads = h.runtime().scene().loadCount();
  h.Run("key W");
  WaitForNextLevel(h, loads);
  EXPECT_EQ(Stored(h.Report()["prefs"]), whole.stored);
  EXPECT_EQ(h.runtime().prefs().GetInt("MainLevelNumber"), 1);
}

TEST(ClimbSkip, QuittingMidClimbKeepsTheClimbsResult) {
  const Climbed whole = WholeClimb();
  testsupport::TempDir data;
  {
    PlayHarness h(OneClue(data.path()));
    WinAndStartTheClimb(h);
    h.Wait(2.0);
    ASSERT_TRUE(h.Report()["leaderboard"]["climbing"]);
    ASSERT_NE(Stored(h.Report()["prefs"]), whole.stored) << "nothing of the climb is saved before it ends";
  }  // the run ends here
  PlayHarness after(OneClue(data.path()));
  EXPECT_EQ(Stored(after.Report()["prefs"]), whole.stored);
}

TEST(ClimbSkip, AWinLeftBeforeTheSuccessScreenOpensStillClimbs) {
  // W as the cells turn over, or the end of the run then: the climb runs at once as the scene goes.
  for (const bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "the run ends" : "W");
    testsupport::TempDir data;
    {
      PlayHarness h(OneClue(data.path()));
      if (!h.input().IsGameStart) h.Run("wait 0.1\nclick PlayButton");
      ASSERT_TRUE(TapCell(h, 0, 6, 5));
      ASSERT_FALSE(Showing(h, "LeaderboardClimb"));
      if (!quit) {
        const int loads = h.runtime().scene().loadCount();
        h.Run("key W");
        WaitForNextLevel(h, loads);
      }
    }
    PlayHarness after(OneClue(data.path()));
    const json stored = Stored(after.Report()["prefs"]);
    EXPECT_EQ(stored["PlayerScore"], 10);
    EXPECT_EQ(stored["LeaderboardPlayerScore"], 10);
    ASSERT_TRUE(stored.contains("LeaderboardPlayerRank"));
    EXPECT_LT(stored["LeaderboardPlayerRank"].get<int>(), 100);
    EXPECT_TRUE(stored.contains("LeaderBoardSlot8"));
    EXPECT_EQ(after.runtime().prefs().GetInt("MainLevelNumber"), 1);
  }
}

}  // namespace
}  // namespace play
