// The end of a level, played through: next, restart, the first end wins, the daily countdown and win, the progress
// displays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "engine/input/input.hpp"
#include "engine/store/data_folder.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/levels/level_progress.hpp"
#include "game/levels/progression_fill_bar.hpp"
#include "tests/play/level_flow.hpp"

namespace play {
namespace {

using Prefs = std::vector<std::pair<std::string, std::string>>;

// The fallback comes back when the key is not stored. Where a stored zero must be told from a
// missing key, pass another value, as the check of lastLoopScene does with -1.
int Pref(PlayHarness& h, const char* key, int fallback = 0) { return h.runtime().prefs().GetInt(key, fallback); }

/// The reports of the given event ("start", "end"), in the order sent.
std::vector<nlohmann::json> Reports(PlayHarness& h, const std::string& event) {
  // The matches are copied out of the report, so they stay valid after it is gone and do not
  // change when the level later sends more.
  std::vector<nlohmann::json> out;
  const nlohmann::json report = h.Report();
  for (const auto& r : report["reports"])
    if (r["event"] == event) out.push_back(r);
  return out;
}

/// The first scene of a run keeps the menu open from the menu level on.
void StartPlay(PlayHarness& h) {
  // A scene that already plays is left as it is. The ASSERT ends only this helper, so a caller
  // goes on to its next step even when play did not start.
  if (!h.input().IsGameStart) h.Run("wait 0.1\nclick PlayButton");
  ASSERT_TRUE(h.input().IsGameStart);
}

/// Solves the one-clue level and waits for the button that leads on.
void WinOneClueLevel(PlayHarness& h) {
  StartPlay(h);
  ASSERT_TRUE(TapCell(h, 0, 6, 5));
  // The state turns to success with the tap itself, while the screen with its button follows
  // later; hence a plain check here and a wait below.
  ASSERT_EQ(h.Report()["state"], "success");
  ASSERT_TRUE(WaitFor(h, [&] { return Showing(h, "NextButton"); })) << "the success screen did not show";
}

// Leaves the level on the fail screen with its button showing, so a caller can click at once. The
// bomb sits in the cell next to the clue.
void LoseOneClueLevel(PlayHarness& h) {
  StartPlay(h);
  ASSERT_TRUE(TapCell(h, 0, 7, 5));  // the bomb
  ASSERT_TRUE(WaitFor(h, [&] { return Showing(h, "RestartButton"); })) << "the fail screen did not show";
}

/// The one-clue level, played through the test-level path with these stored values.
PlayOptions OneClue(const std::string& name, Prefs prefs) {
  PlayOptions o;
  // The file name and the level to start must be the same string, or the run would not find the
  // test's level.
  o.files = {{name, OneClueLevel(name).ToJson()}};
  o.level = name;
  o.prefs = std::move(prefs);
  return o;
}

TEST(LevelEnd, NextRaisesTheCountersAndReportsTheWin) {
  PlayHarness h(OneClue(
      "Won", {{"MainLevelNumber", "4"}, {"LevelNumber", "6"}, {"BonusLevelNumber", "5"}, {"lastLoopScene", "30"}}));
  // The three counters start at different values, 4, 6 and 5, so a counter raised from another
  // one's value would show below.
  WinOneClueLevel(h);
  h.Run("click NextButton");
  EXPECT_EQ(Pref(h, "MainLevelNumber"), 5);
  EXPECT_EQ(Pref(h, "LevelNumber"), 7);
  EXPECT_EQ(Pref(h, "BonusLevelNumber"), 6);
  // The loop's last scene goes from 30 to a stored zero; with -1 as the fallback, a key that was
  // merely removed would fail.
  EXPECT_EQ(Pref(h, "lastLoopScene", -1), 0);
  const auto ends = Reports(h, "end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["completed"], true);
  EXPECT_EQ(ends[0]["score"], 1000);
  // The label counts from 1 and pads to three digits: MainLevelNumber 4 before the win gives 005.
  // LevelNumber, at 6, plays no part in it.
  EXPECT_EQ(ends[0]["label"], "Normal Level 005_Won");
  // The scene loads again and plays on from the sequence.
  game::M_Level& next = WaitForNextLevel(h, h.runtime().scene().loadCount());
  EXPECT_EQ(next.state().MainLevelNumber, 5);
  // The text shown to the player is one above the stored counter, so 5 reads as LEVEL 6.
  EXPECT_EQ(next.widgets().LevelText->text(), "LEVEL 6");
}

TEST(LevelEnd, ABonusLevelMovesTheSequenceOnOnlyWithTheLoopSystem) {
  const game::LevelLists lists = ShippedLists();
  const game::LevelLoopInfo loop = ShippedLoop();
  ASSERT_FALSE(lists.BonusLevelPathString.empty());
  // The first bonus slot plays the first bonus file, here a tap level of the test's own.
  const std::string bonus = lists.BonusLevelPathString[0];
  // Stored counters start at 0 and level numbers at 1. If the bonus levels began at 6, the
  // counters would be set to 5 and the label would read 006_.
  const std::string n = std::to_string(loop.BonusLevelStart - 1);
  char shown[16];
  std::snprintf(shown, sizeof shown, "%03d_", loop.BonusLevelStart);
  struct Case {
    // With the loop system off, a bonus win leaves LevelNumber where it was and is labelled as a
    // bonus level. With it on, LevelNumber rises by one and the label is that of a normal level.
    bool loopSystem;
    int levelNumberAfter;
    std::string label;
  } cases[] = {
      {false, loop.BonusLevelStart - 1, "Bonus Level " + std::string(shown) + bonus},
      {true, loop.BonusLevelStart, "Normal Level " + std::string(shown) + bonus},
  };
  for (const auto& c : cases) {
    PlayOptions o;
    o.files = {{bonus, OneClueLevel(bonus).ToJson()}};
    o.prefs = {{"MainLevelNumber", n}, {"LevelNumber", n}, {"BonusLevelNumber", n}};
    PlayHarness h(o);
    ASSERT_TRUE(h.level().state().isBonusLevel);
    // The switch is set after the level has loaded as a bonus level, so the two cases differ only
    // in how the win is handled.
    h.level().setup().NormalLoopSystem = c.loopSystem;
    WinOneClueLevel(h);
    h.Run("click NextButton");
    EXPECT_EQ(Pref(h, "LevelNumber"), c.levelNumberAfter) << c.loopSystem;
    EXPECT_EQ(Pref(h, "MainLevelNumber"), loop.BonusLevelStart) << c.loopSystem;
    EXPECT_EQ(Pref(h, "BonusLevelNumber"), loop.BonusLevelStart) << c.loopSystem;
    // Reading with at() makes a missing report throw, where plain indexing into an empty vector
    // would be undefined.
    EXPECT_EQ(Reports(h, "end").at(0)["label"], c.label);
  }
}

TEST(LevelEnd, RestartChangesNothingAndReportsALoss) {
  PlayHarness h(OneClue(
      "Lost", {{"MainLevelNumber", "8"}, {"LevelNumber", "9"}, {"BonusLevelNumber", "8"}, {"lastLoopScene", "30"}}));
  LoseOneClueLevel(h);
  // The whole set of stored values is compared, so a change to a key this test does not know of
  // fails too. It is taken after the loss, so it covers what the button does and not what the bomb
  // did.
  const auto before = h.Report()["prefs"];
  h.Run("click RestartButton");
  EXPECT_EQ(h.Report()["prefs"], before);
  const auto ends = Reports(h, "end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["completed"], false);
  EXPECT_EQ(ends[0]["score"], 1000);
  // MainLevelNumber 8 counted from 1 gives 009.
  EXPECT_EQ(ends[0]["label"], "Normal Level 009_Lost");
}

TEST(LevelEnd, TheFirstEndWins) {
  {
    auto h = PlayHarness::Playing(OneClueLevel("FailFirst"));
    ASSERT_TRUE(TapCell(*h, 0, 7, 5));
    // The bomb has already begun the fail ending, so this direct call must be ignored.
    h->level().ShowSuccessScreen();
    // Four seconds leave time for a delayed screen to appear, so a wrong one that comes late is
    // caught as well.
    h->Wait(4);
    EXPECT_EQ(h->Report()["state"], "fail");
    EXPECT_TRUE(Showing(*h, "FailScreen"));
    EXPECT_FALSE(Showing(*h, "SuccessScreen"));
  }
  {
    auto h = PlayHarness::Playing(OneClueLevel("SuccessFirst"));
    ASSERT_TRUE(TapCell(*h, 0, 6, 5));
    // The fail ending is a routine and has to be started on the level, unlike the success ending
    // above, which is a plain call.
    engine::StartRoutine(h->level(), h->level().ShowFailScreen());
    h->Wait(4);
    EXPECT_EQ(h->Report()["state"], "success");
    // The late routine must give up before it marks the level as failed, not just keep its screen
    // hidden.
    EXPECT_FALSE(h->level().failStarted());
    EXPECT_TRUE(Showing(*h, "SuccessScreen"));
    EXPECT_FALSE(Showing(*h, "FailScreen"));
  }
}

TEST(LevelEnd, TheWKeyActsAsNextOncePerSceneAndNotWhileTyping) {
  auto h = PlayHarness::Playing(OneClueLevel("Keys"));
  // Typing a W into the test-level field is not a request for the next level.
  h->level().HomeButtonFunc();
  h->Run("wait 0.1\nclick TestLevelField");
  // Without the focus the key press below would prove nothing about typing, so the test stops here
  // if the field did not take it.
  ASSERT_TRUE(h->level().widgets().InputFieldLevelText->isFocused());
  h->Run("key W");
  EXPECT_TRUE(Reports(*h, "end").empty());
  EXPECT_EQ(Pref(*h, "MainLevelNumber"), 0);

  h->level().GameStartButton();
  h->Run("wait 0.1\nkey W");
  h->level().nextButton();  // a second request before the reload
  // The key and the direct call both ask for the next level. One report and a counter of 1, not 2,
  // show that the second request was dropped.
  const auto ends = Reports(*h, "end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["completed"], true);
  EXPECT_EQ(Pref(*h, "MainLevelNumber"), 1);
}

TEST(LevelEnd, AWPressShorterThanAFixedStepStillLeadsOn) {
  auto h = PlayHarness::Playing(OneClueLevel("Quick"));
  WinOneClueLevel(*h);
  // Taken before the key goes down, as the load may come in any of the frames that follow.
  const int loads = h->runtime().scene().loadCount();
  // Frames of a 240 Hz display: the press lasts one of them, which runs no fixed step.
  engine::Input& keys = h->runtime().input();
  keys.FeedKeyDown(engine::Key::W);
  h->runtime().Frame(1.0 / 240);
  keys.FeedKeyUp(engine::Key::W);
  // Twelve frames of 1/240 s add 0.05 s with the key already up. The fixed steps in that time must
  // still act on the press, although they can no longer see the key held.
  for (int frame = 0; frame < 12; ++frame) h->runtime().Frame(1.0 / 240);
  EXPECT_GT(h->runtime().scene().loadCount(), loads) << "the next level was not loaded";
  // A press that is remembered must also be used up, or the win would be reported more than once.
  EXPECT_EQ(Reports(*h, "end").size(), 1u);
}

TEST(LevelEnd, PlayFromTheMenuAndTheFailScreenLeadBackToTheMenu) {
  // The first scene of a run past the menu level keeps the menu open.
  PlayHarness h(OneClue("Kept", {{"LevelNumber", "8"}, {"MainLevelNumber", "8"}, {"BonusLevelNumber", "8"}}));
  ASSERT_FALSE(h.input().IsGameStart);
  h.Run("wait 0.1\nclick PlayButton");
  ASSERT_TRUE(h.input().IsGameStart);
  EXPECT_TRUE(Showing(h, "HomeButton")) << "play started from the menu";
  h.Run("click HomeButton");
  EXPECT_FALSE(h.input().IsGameStart);
  // HOME and PLAY before the level has ended return to the same level without a reload, so the
  // bomb can be tapped straight away.
  h.Run("click PlayButton");
  ASSERT_TRUE(TapCell(h, 0, 7, 5));  // the bomb
  ASSERT_TRUE(WaitFor(h, [&] { return Showing(h, "FailHomeButton"); })) << "no way home from the fail screen";
  // Compared again after the reload: going home from a lost level and retrying it must store
  // nothing new.
  const auto before = h.Report()["prefs"];
  h.Run("click FailHomeButton");
  EXPECT_TRUE(Showing(h, "PlayButton"));
  EXPECT_FALSE(Showing(h, "FailScreen"));
  // PLAY from there tries the lost level again, as the fail screen's button does.
  const int loads = h.runtime().scene().loadCount();
  h.Run("click PlayButton");
  game::M_Level& again = WaitForNextLevel(h, loads);
  // The counter is still 8, so it is the lost level that loads and not the one after it.
  EXPECT_EQ(again.state().MainLevelNumber, 8);
  EXPECT_EQ(h.Report()["prefs"], before);
  const auto ends = Reports(h, "end");
  // The way through the menu must report the loss once, neither skipping it nor sending it again
  // when PLAY is pressed.
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["completed"], false);
}

TEST(LevelEnd, HomeWhileAWonLevelEndsStillLeadsToItsSuccessScreen) {
  PlayHarness h(OneClue("Away", {{"LevelNumber", "8"}, {"MainLevelNumber", "8"}, {"BonusLevelNumber", "8"}}));
  StartPlay(h);
  ASSERT_TRUE(TapCell(h, 0, 6, 5));
  h.Run("click HomeButton");  // while the cells turn over
  ASSERT_TRUE(Showing(h, "PlayButton"));
  h.Run("click PlayButton");
  EXPECT_TRUE(WaitFor(h, [&] { return Showing(h, "NextButton"); })) << "the success screen did not follow";
  EXPECT_EQ(Pref(h, "PlayerScore"), 10);
  // NEXT is showing but has not been pressed. The win is stored by then, so the counter has
  // already gone from 8 to 9.
  EXPECT_EQ(Pref(h, "MainLevelNumber"), 9);
}

TEST(LevelEnd, TheTestLevelFieldPlaysTheNamedLevelOnce) {
  PlayOptions o;
  // Two files are needed: the run opens with First, so that reaching Named can only come from the
  // field.
  o.files = {{"Named", OneClueLevel("Named").ToJson()}, {"First", OneClueLevel("First").ToJson()}};
  o.level = "First";
  PlayHarness h(o);
  h.level().HomeButtonFunc();
  h.level().widgets().InputFieldLevelText->SetText("Named");
  const int loads = h.runtime().scene().loadCount();
  h.Run("wait 0.1\nclick TestLevelButton");
  EXPECT_EQ(WaitForNextLevel(h, loads).state().PrefabName, "Named");
  // The stored name is cleared once it has been used; left in place, it would ask for the same
  // level on the next load.
  EXPECT_EQ(h.runtime().prefs().GetString("TMPLevelText"), "");
}

// Daily levels: the first daily file of the shipped list, replaced by a level of the test's own.
// LevelNumber 2 starts play at once without the tutorial camera poses.
PlayOptions DailyOptions(float minutes) {
  // The test's level takes the name of the first shipped daily file and so stands in for it. An
  // empty shipped list makes at() throw.
  const std::string name = ShippedLists().DCLevelPathString.at(0);
  TestLevel level = OneClueLevel(name);
  level.dailyMinutes = minutes;
  PlayOptions o;
  o.files = {{name, level.ToJson()}};
  // DailyLevelNumber 0 picks that first daily file, counted from 0.
  o.prefs = {{"DailyLevelNumber", "0"},
             {"LastDailyLevel", "0"},
             {"LevelNumber", "2"},
             {"MainLevelNumber", "2"},
             {"BonusLevelNumber", "2"}};
  // A fixed date makes the day that a win records known beforehand: 10, 5 and 2024.
  o.date = "2024-05-10T10:00:00";
  return o;
}

TEST(LevelEnd, ADailyLevelThatRunsOutShowsZeroAndFails) {
  PlayHarness h(DailyOptions(0.05f));  // three seconds
  ASSERT_TRUE(h.level().state().DailyLevel);
  ASSERT_TRUE(h.input().IsGameStart);
  engine::ui::Text& timer = *h.level().widgets().TimeTextForDaily;
  EXPECT_TRUE(timer.gameObject().activeSelf());
  // Whole seconds are shown, rounded down. After 1.1 of 3 seconds, 1.9 are left and the text is
  // 00:01; after 2.1 seconds, 0.9 are left and it is 00:00.
  h.Wait(1.1);
  EXPECT_EQ(timer.text(), "00:01");
  h.Wait(1.0);  // the last second shows 00:00 too
  EXPECT_EQ(timer.text(), "00:00");
  // A display of zero is not yet the end: the level can still be won during its last second. The
  // failure comes once the full three seconds are over.
  EXPECT_EQ(h.Report()["state"], "playing");
  h.Wait(1.0);
  EXPECT_EQ(h.Report()["state"], "fail");
  EXPECT_EQ(timer.text(), "00:00");
  ASSERT_TRUE(WaitFor(
      h, [&] { return Showing(h, "RestartButton"); }, 3));
  EXPECT_EQ(h.level().widgets().FailInfoText->text(), "Time's Up");
}

TEST(LevelEnd, AWonDailyLevelRecordsItsDayAndMovesNoCounter) {
  PlayOptions options = DailyOptions(5);
  // Stored only to see that the win leaves it alone; the check after NEXT expects the same 7.
  options.prefs.emplace_back("lastPlayedLevelIndex", "7");
  PlayHarness h(options);
  // Five minutes are 300 seconds. A single step takes a fraction of a second off, and rounding
  // down turns that into 04:59.
  EXPECT_EQ(h.level().widgets().TimeTextForDaily->text(), "04:59");  // one fixed step has run
  h.Wait(1.01);
  EXPECT_EQ(h.level().widgets().TimeTextForDaily->text(), "04:58");
  WinOneClueLevel(h);
  // The better-than gauge: the needle starts at 90 degrees (50 %) and turns toward its target.
  EXPECT_TRUE(Showing(h, "BetterThanUi"));
  EXPECT_FALSE(h.level().widgets().TimeTextForDaily->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(h.level().state().endFloat, 153);  // LevelNumber 2
  // The needle slows as it nears its target, so even after four seconds it is close to 153 degrees
  // but still below.
  h.Wait(4);
  const float roll = h.level().widgets().BetterThanCursor->transform().localEulerAngles().z;
  EXPECT_GT(roll, 140);
  EXPECT_LT(roll, 153);
  // The half circle of 180 degrees stands for 100 %, with the fraction cut off: a needle at 150
  // degrees would read 83%.
  EXPECT_EQ(h.level().widgets().BetterThanPercentText->text(),
            std::to_string(static_cast<int>(roll / 180 * 100)) + "%");

  // The loop's last level, chosen before this daily level, survives the daily win.
  h.Run("click NextButton");
  EXPECT_EQ(*h.runtime().data().Read("dailyInfo.json"), R"({"PlayedDay":[10],"PlayedMonth":[5],"PlayedYear":[2024]})");
  // The daily number goes from 0 to 999 and not on to 1, so the next load does not find a daily
  // level to play.
  EXPECT_EQ(Pref(h, "DailyLevelNumber"), 999);
  EXPECT_EQ(Pref(h, "lastPlayedLevelIndex"), 7);
  EXPECT_EQ(Pref(h, "LevelNumber"), 2);
  EXPECT_EQ(Pref(h, "MainLevelNumber"), 2);
  EXPECT_EQ(Pref(h, "BonusLevelNumber"), 2);
  const auto ends = Reports(h, "end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["completed"], true);
  // The daily number 0 counted from 1 gives 001, followed by the name of the file.
  EXPECT_EQ(ends[0]["label"], "Daily Level 001_" + ShippedLists().DCLevelPathString.at(0));
}

TEST(LevelEnd, AWinIsKeptWhenThePlayerQuitsOnTheSuccessScreen) {
  struct Case {
    const char* what;
    PlayOptions options;
    // The level of the sequence goes from 4 to 5, while the daily win leaves the counter at its
    // stored 2.
    int mainLevelAfter;
    bool daily;
  } cases[] = {
      {"a level of the sequence",
       OneClue("Won", {{"MainLevelNumber", "4"}, {"LevelNumber", "6"}, {"BonusLevelNumber", "5"}}), 5, false},
      {"a daily level", DailyOptions(5), 2, true},
  };
  for (auto& c : cases) {
    // Declared outside the inner block so that the folder outlives the first harness and the
    // second one can open it.
    testsupport::TempDir data;
    c.options.dataDir = data.path();
    {
      PlayHarness h(c.options);
      WinOneClueLevel(h);  // the climb has given its points
      EXPECT_EQ(Pref(h, "PlayerScore"), 10) << c.what;
    }  // quit, with NEXT never pressed
    PlayOptions relaunch;
    relaunch.dataDir = data.path();
    // No stored values are handed over and no level is named, so all that the second run knows
    // comes from the data folder.
    relaunch.prefs = {};
    // The day is the same, so the daily level is kept from starting again by what was saved and
    // not by a new date.
    relaunch.date = c.options.date;
    PlayHarness h(relaunch);
    EXPECT_EQ(Pref(h, "MainLevelNumber"), c.mainLevelAfter) << c.what;
    EXPECT_EQ(h.level().state().MainLevelNumber, c.mainLevelAfter) << c.what;
    EXPECT_FALSE(h.level().state().DailyLevel) << c.what;
    EXPECT_EQ(h.level().widgets().LevelText->text(), "LEVEL " + std::to_string(c.mainLevelAfter + 1)) << c.what;
    // Loading the game after a win must not pay for it again; a second payment would make this 20.
    EXPECT_EQ(Pref(h, "PlayerScore"), 10) << c.what << ": no second +10";
    if (c.daily) {
      const auto played = h.runtime().data().Read("dailyInfo.json");
      // The file is checked for first, because reading the content of an empty result is
      // undefined.
      ASSERT_TRUE(played) << "the day was not recorded";
      EXPECT_EQ(*played, R"({"PlayedDay":[10],"PlayedMonth":[5],"PlayedYear":[2024]})");
    }
  }
}

TEST(LevelEnd, PlayDuringAStartedDailyLevelReturnsToTheSequence) {
  PlayHarness h(DailyOptions(5));
  ASSERT_TRUE(h.level().state().DailyLevelStarted);
  h.Run("wait 0.1\nclick HomeButton");
  EXPECT_TRUE(Showing(h, "MenuCanvas"));
  // The countdown must not stay on screen over the menu.
  EXPECT_FALSE(h.level().widgets().TimeTextForDaily->gameObject().activeSelf());
  const int loads = h.runtime().scene().loadCount();
  h.Run("click PlayButton");
  // Both daily keys are cleared to 999 by the click itself, before the reload, so that the new
  // scene reads them and picks a level of the sequence.
  EXPECT_EQ(Pref(h, "DailyLevelNumber"), 999);
  EXPECT_EQ(Pref(h, "LastDailyLevel"), 999);
  game::M_Level& next = WaitForNextLevel(h, loads);
  EXPECT_FALSE(next.state().DailyLevel);
  EXPECT_EQ(next.widgets().LevelText->text(), "LEVEL 3");
  // Leaving a daily level for the sequence counts neither as a win nor as a loss.
  EXPECT_TRUE(Reports(h, "end").empty());
}

// The strip's slots and markers, by child index.
struct SlotView {
  std::string text;
  // The last two flags have defaults, so most rows of the table below can give just the first
  // four.
  bool current, bomb, hard, bonus, multi = false, unlock = false;
  friend bool operator==(const SlotView&, const SlotView&) = default;
  // Lets a failed comparison print the slots as words, for example "24 current hard".
  friend std::ostream& operator<<(std::ostream& os, const SlotView& v) {
    return os << v.text << (v.current ? " current" : "") << (v.bomb ? " bomb" : "") << (v.hard ? " hard" : "")
              << (v.bonus ? " bonus" : "") << (v.multi ? " multi" : "") << (v.unlock ? " unlock" : "");
  }
};

std::vector<SlotView> ShowStrip(game::LevelProgress& strip, int levelNumber) {
  using P = game::LevelProgress;
  // The strip is reused from case to case, so its markers are switched off first; what is on
  // afterwards was switched on by this SetBar. Children past the last marker are left alone.
  for (int i = 0; i < P::kSlots; ++i)
    for (engine::Transform* marker : strip.transform().GetChild(i).children())
      if (marker->GetSiblingIndex() <= P::kUnlockMarker) marker->gameObject().SetActive(false);
  strip.SetBar(levelNumber);
  std::vector<SlotView> out;
  for (int i = 0; i < P::kSlots; ++i) {
    engine::Transform& slot = strip.transform().GetChild(i);
    auto on = [&](int m) { return slot.GetChild(m).gameObject().activeSelf(); };
    // The current slot is marked by two objects that must go on and off together; the result then
    // needs to hold just one of them.
    EXPECT_EQ(on(P::kCurrentMarker), on(P::kCurrentMarker2));
    out.push_back({strip.LevelTexts.at(static_cast<std::size_t>(i))->text(), on(P::kCurrentMarker), on(P::kBombMarker),
                   on(P::kHardMarker), on(P::kBonusMarker), on(P::kMultiMarker), on(P::kUnlockMarker)});
    // Every badge sits in the same corner of its slot.
    for (int m = P::kBombMarker; m <= P::kUnlockMarker; ++m)
      EXPECT_EQ(
          slot.GetChild(m).gameObject().GetComponent<engine::ui::RectTransform>()->anchoredPosition(),
          slot.GetChild(P::kBombMarker).gameObject().GetComponent<engine::ui::RectTransform>()->anchoredPosition())
          << m;
  }
  return out;
}

TEST(ProgressDisplays, TheStripShowsTheGroupOfFourWithItsMarkers) {
  auto h = PlayHarness::Playing(OneClueLevel("Strip"));
  game::M_Level& level = h->level();
  // The test sets its own starts and distances, so the table below does not move with the shipped
  // ones. A kind falls on its start and then every so many levels: bonus on 6, 16 and 26, hard on
  // 12 and 24.
  level.setup().levelLoopInfo.BonusLevelStart = 6;
  level.setup().levelLoopInfo.BonusLevelPerLength = 10;
  level.setup().levelLoopInfo.BombLevelStart = 15;
  level.setup().levelLoopInfo.BombLevelPerLength = 15;
  level.setup().levelLoopInfo.HardLevelStart = 12;
  level.setup().levelLoopInfo.HardLevelPerLength = 12;
  level.setup().levelLoopInfo.MultiLevelStart = 18;
  level.setup().levelLoopInfo.MultiLevelPerLength = 20;
  level.setup().levelLoopInfo.UnlockLevelStart = 20;
  level.setup().levelLoopInfo.UnlockLevelPerLength = 25;
  // The strip registers itself when the scene loads; without it the loop below would follow a null
  // pointer.
  ASSERT_TRUE(game::LevelProgress::I);
  constexpr bool T = true, F = false;
  struct Case {
    bool loopSystem;
    // Counted from 0. The group starts at the number divided by 4, rounded down, times 4, plus 1,
    // and the remainder picks the slot: 13 gives the group from 13 and its second slot, level 14.
    int levelNumber;
    // With the loop system off, a kind is found by leaving out the bonus levels before it. Level
    // 16 follows the bonus levels 1, 2, 8 and 14, so it is the 12th other level and hard. Level 34
    // follows seven of them and is the 27th, a bomb level just as 27 is with the loop system on.
    std::vector<SlotView> slots;
  } cases[] = {
      // The loop system on: the kind slots of the level numbers, and 27 a bomb level.
      {T, 0, {{"1", T, F, F, F}, {"2", F, F, F, F}, {"3", F, F, F, F}, {"4", F, F, F, F}}},
      {T, 6, {{"5", F, F, F, F}, {"6", F, F, F, T}, {"7", T, F, F, F}, {"8", F, F, F, F}}},
      {T, 13, {{"13", F, F, F, F}, {"14", T, F, F, F}, {"15", F, T, F, F}, {"16", F, F, F, T}}},
      {T, 23, {{"21", F, F, F, F}, {"22", F, F, F, F}, {"23", F, F, F, F}, {"24", T, F, T, F}}},
      {T, 25, {{"25", F, F, F, F}, {"26", T, F, F, T}, {"27", F, T, F, F}, {"28", F, F, F, F}}},
      {T, 16, {{"17", T, F, F, F}, {"18", F, F, F, F, T}, {"19", F, F, F, F}, {"20", F, F, F, F, F, T}}},
      // Off: 1 and every sixth from 2 are bonus levels; the others count their own kinds.
      {F, 0, {{"1", T, F, F, T}, {"2", F, F, F, T}, {"3", F, F, F, F}, {"4", F, F, F, F}}},
      {F, 13, {{"13", F, F, F, F}, {"14", T, F, F, T}, {"15", F, F, F, F}, {"16", F, F, T, F}}},
      // 20 would be the 15th other level (bomb) but is a bonus level; 19 is that bomb level.
      {F, 17, {{"17", F, F, F, F}, {"18", T, F, F, F}, {"19", F, T, F, F}, {"20", F, F, F, T}}},
      {F, 35, {{"33", F, F, F, F}, {"34", F, T, F, F}, {"35", F, F, F, F}, {"36", T, F, F, F}}},
      // 23 is the 18th other level: multi-part.
      {F, 21, {{"21", F, F, F, F}, {"22", T, F, F, F}, {"23", F, F, F, F, T}, {"24", F, F, F, F}}},
  };
  for (const auto& c : cases) {
    // One loaded level serves all cases; the strip must take up the switch at the next SetBar
    // without a reload.
    level.setup().NormalLoopSystem = c.loopSystem;
    EXPECT_EQ(ShowStrip(*game::LevelProgress::I, c.levelNumber), c.slots)
        << "loop system " << c.loopSystem << ", level number " << c.levelNumber;
  }
}

// Corners 0 and 2 lie opposite each other, so their midpoint is the centre wherever the pivot of
// the rectangle is.
engine::Vec3 WorldCentre(engine::GameObject& o) {
  const auto corners = o.GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
  return (corners[0] + corners[2]) * 0.5f;
}

TEST(ProgressDisplays, TheFillBarFillsAndColoursADotPerSolvedPart) {
  using Bar = game::ProgressionFillBar;
  for (int parts = 2; parts <= 4; ++parts) {
    std::vector<TestLevel> levels;
    for (int p = 0; p < parts; ++p) levels.push_back(OneClueLevel("Part" + std::to_string(p)));
    auto h = PlayHarness::PlayingParts("Parts", levels, false);
    ASSERT_TRUE(Bar::I);
    Bar& bar = *Bar::I;
    // The bar is set by hand only when loading the parts has not already set it for this count.
    if (bar.PartCount != parts) bar.SetBar(parts);
    EXPECT_TRUE(bar.fillBar->gameObject().activeSelf());
    EXPECT_TRUE(bar.fillBarBackground->gameObject().activeSelf());
    ASSERT_TRUE(bar.DotLayer->activeSelf());
    // Each gap between two dots is 100 wide: two parts give 100, four parts give 300.
    const float width = 100.0f * static_cast<float>(parts - 1);
    auto* fillRect = bar.fillBar->gameObject().GetComponent<engine::ui::RectTransform>();
    EXPECT_EQ(fillRect->sizeDelta(), engine::Vec2(width, 15)) << parts;
    EXPECT_EQ(bar.fillBarBackground->gameObject().GetComponent<engine::ui::RectTransform>()->sizeDelta(),
              engine::Vec2(width + 5, 20))
        << parts;
    // The shown dots are the last `parts` ones, spread over the bar with dot 3, the first part's,
    // at its left end; the bar fills from there.
    EXPECT_EQ(bar.fillBar->fillOrigin(), 0) << "filled from the left";
    engine::Transform& dots = bar.DotLayer->transform();
    const auto corners = fillRect->GetWorldCorners();
    for (int d = 0; d < Bar::kDots; ++d) {
      engine::GameObject& dot = dots.GetChild(d).gameObject();
      // With two parts, dots 2 and 3 are shown and dots 0 and 1 are hidden.
      const bool shown = d >= Bar::kDots - parts;
      ASSERT_EQ(dot.activeSelf(), shown) << parts << " parts, dot " << d;
      if (!shown) continue;
      // The dots run from right to left. With three parts, dot 3 is at 0, dot 2 at 0.5 and dot 1
      // at 1, the right end.
      const float t = static_cast<float>(Bar::kDots - 1 - d) / static_cast<float>(parts - 1);
      EXPECT_NEAR(WorldCentre(dot).x, corners[0].x + (corners[2].x - corners[0].x) * t, 0.5f) << parts << ", " << d;
      EXPECT_NEAR(WorldCentre(dot).y, (corners[0].y + corners[2].y) * 0.5f, 0.5f) << parts << ", " << d;
    }

    auto dotColour = [&](int d) {
      return dots.GetChild(d).GetChild(Bar::kDotColourChild).gameObject().GetComponent<engine::ui::Image>()->color();
    };
    // Taken before any part counts as solved; it serves as the reference for all four dots, which
    // therefore have to start in the same colour.
    const engine::Color untouched = dotColour(3);
    for (int solved = 1; solved <= parts; ++solved) {
      // The number is set directly, without playing the parts, so the bar alone is under test.
      bar.PartNumber = solved;
      h->Wait(0.5);
      // The fill ends at the dot of the next part. With three parts, one solved gives 0.5 and two
      // give 1; the third would give 1.5 and is held at 1.
      const float target = std::min(1.0f, static_cast<float>(solved) / static_cast<float>(parts - 1));
      // After the last part the bar is already full from the step before, so there is no movement
      // to catch halfway.
      if (solved < parts) {
        EXPECT_TRUE(bar.AnimBool) << parts << " parts, " << solved << " solved";
        EXPECT_LT(bar.fillBar->fillAmount(), target);
      }
      // Together with the first wait this makes 1.1 seconds, by which time the movement must be
      // over and the value exact.
      h->Wait(0.6);
      EXPECT_FALSE(bar.AnimBool);
      EXPECT_FLOAT_EQ(bar.fillBar->fillAmount(), target) << parts << " parts, " << solved << " solved";
      for (int d = 0; d < Bar::kDots; ++d) {
        // Dots are coloured from the last one down: one solved part colours dot 3, two colour dots
        // 3 and 2.
        const bool done = d >= Bar::kDots - solved;
        EXPECT_EQ(dotColour(d) == Bar::kCompletedColor, done) << parts << " parts, " << solved << " solved, dot " << d;
        if (!done) {
          EXPECT_EQ(dotColour(d), untouched);
        }
      }
    }
  }
}

TEST(ProgressDisplays, BothDisplaysAndTheLevelTextGoAtTheEnd) {
  auto h = PlayHarness::Playing(OneClueLevel("Hide"));
  // A level with a single part has no use for this bar, so it is brought up by hand; otherwise
  // finding it hidden later would prove nothing.
  game::ProgressionFillBar::I->SetBar(2);
  EXPECT_TRUE(Showing(*h, "LevelProgress"));
  ASSERT_TRUE(TapCell(*h, 0, 6, 5));
  // Checked straight after the solving tap: the displays go when the level is solved, without
  // waiting for the success screen.
  EXPECT_FALSE(Showing(*h, "LevelProgress"));
  EXPECT_FALSE(Showing(*h, "ProgressionFillBar"));
  EXPECT_FALSE(Showing(*h, "LevelText"));
}

}  // namespace
}  // namespace play
