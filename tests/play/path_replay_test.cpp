// Passed levels played again from the home path, through the real pointer: once, outside the
// sequence, which stays where it was; the open node plays on; locked nodes only shake.
#include <gtest/gtest.h>

#include "engine/core/transform.hpp"
#include "engine/input/scripted_pointer.hpp"
#include "engine/store/json_record.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "tests/play/level_flow.hpp"

namespace play {
namespace {

using nlohmann::json;

/// The level the sequence shows at LevelNumber = BonusLevelNumber = n.
std::string SequenceLevel(int n) {
  // The random draw is replaced by its lower bound, so the same n gives the same name wherever a
  // test asks for it.
  game::LevelChoiceInput in;
  in.LevelNumber = n;
  in.BonusLevelNumber = n;
  return game::ChooseLevel(in, ShippedLoop(), ShippedLists(), [](int lo, int) { return lo; }).name;
}

/// Eight levels won; the first scene of the run opens on the menu, the path showing 8 (passed),
/// 9 (open) and 10 (locked). Level 8 (played at sequence position 7) is a one-clue level of the
/// test's own.
PlayOptions EightWon() {
  PlayOptions o;
  // Position 7 counts from 0 and is the path's level 8. Its file is replaced by a board with known
  // cells: 6,5 wins and 7,5 is the bomb.
  o.files = {{SequenceLevel(7), OneClueLevel(SequenceLevel(7)).ToJson()}};
  o.prefs = {{"IsSoundActive", "1"},
             {"MainLevelNumber", "8"},
             {"LevelNumber", "8"},
             {"BonusLevelNumber", "8"},
             {"LastNode", "9"}};
  return o;
}

// The default of -1 tells a key that was never stored from a stored 0.
int Pref(PlayHarness& h, const char* key) { return h.runtime().prefs().GetInt(key, -1); }

/// The node object that holds the tap target of that name.
engine::Transform& NodeOf(PlayHarness& h, const std::string& target) {
  // The name belongs to the tap target, while the parent is the object that moves when the node
  // shakes.
  engine::GameObject* tap = h.runtime().scene().Find(target);
  EXPECT_TRUE(tap) << target;
  return *tap->transform().parent();
}

TEST(PathReplay, APassedNodePlaysItsLevelOnceAndTheSequenceStaysWhereThePathSaysItIs) {
  PlayHarness h(EightWon());
  h.Wait(0.2);
  ASSERT_EQ(h.Report()["state"], "menu");
  // Kept from before the replay and compared with the path at the end, which shows that a won
  // replay moved no node.
  const json path = h.Report()["home"]["nodes"];

  // The count is taken before the click so that the wait can tell the new scene from the present
  // one.
  int loads = h.runtime().scene().loadCount();
  h.Run("click PathNode8");
  game::M_Level& replay = WaitForNextLevel(h, loads);
  EXPECT_EQ(replay.state().PrefabName, SequenceLevel(7));
  EXPECT_EQ(replay.state().ReplayNumber, 8);
  EXPECT_EQ(replay.widgets().LevelText->text(), "LEVEL 8");
  ASSERT_TRUE(h.input().IsGameStart) << "the replay starts at once";

  ASSERT_TRUE(TapCell(h, 0, 6, 5));
  ASSERT_EQ(h.Report()["state"], "success");
  // Outside the sequence: no climb, the way on shows with the success screen.
  ASSERT_TRUE(WaitFor(
      h, [&] { return Showing(h, "NextButton"); }, 5));
  EXPECT_FALSE(h.Report()["leaderboard"]["climbing"]);
  // The three counters stay at 8 although the level was won. PlayerScore still gives the default
  // -1, so no score was stored either.
  EXPECT_EQ(Pref(h, "MainLevelNumber"), 8);
  EXPECT_EQ(Pref(h, "LevelNumber"), 8);
  EXPECT_EQ(Pref(h, "BonusLevelNumber"), 8);
  EXPECT_EQ(Pref(h, "PlayerScore"), -1);
  const json reports = h.Report()["reports"];
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back()["event"], "end");
  EXPECT_EQ(reports.back()["label"], "Normal Level 008_" + SequenceLevel(7));

  loads = h.runtime().scene().loadCount();
  // The way on from a replay leads back to position 8 of the sequence, not to whatever follows the
  // replayed level. ReplayNumber 0 marks an ordinary level.
  h.Run("click NextButton");
  game::M_Level& back = WaitForNextLevel(h, loads);
  EXPECT_EQ(back.state().PrefabName, SequenceLevel(8));
  EXPECT_EQ(back.state().ReplayNumber, 0);
  EXPECT_EQ(back.state().MainLevelNumber, 8);
  EXPECT_EQ(back.state().LevelNumber, 8);
  h.Run("click HomeButton");
  EXPECT_EQ(h.Report()["home"]["nodes"], path);
}

TEST(PathReplay, AfterHomeThePathIsWhereItWasAndTheOpenNodePlaysTheSequencesLevel) {
  PlayHarness h(EightWon());
  h.Wait(0.2);
  const json path = h.Report()["home"]["nodes"];
  int loads = h.runtime().scene().loadCount();
  h.Run("click PathNode8");
  WaitForNextLevel(h, loads);
  // The replay is left unfinished here, and the path must be as unchanged as after a win.
  h.Run("click HomeButton\nwait 0.5");
  EXPECT_EQ(h.Report()["home"]["nodes"], path);

  loads = h.runtime().scene().loadCount();
  h.Run("click PathNode9");
  game::M_Level& on = WaitForNextLevel(h, loads);
  // The earlier replay must leave nothing behind: the open node starts position 8 with
  // ReplayNumber 0, and at once, without the Play button.
  EXPECT_EQ(on.state().PrefabName, SequenceLevel(8));
  EXPECT_EQ(on.state().ReplayNumber, 0);
  EXPECT_TRUE(h.input().IsGameStart);
  EXPECT_EQ(Pref(h, "MainLevelNumber"), 8);
}

TEST(PathReplay, ALostReplayIsPlayedAgainOutsideTheSequence) {
  PlayHarness h(EightWon());
  h.Wait(0.2);
  int loads = h.runtime().scene().loadCount();
  h.Run("click PathNode8");
  WaitForNextLevel(h, loads);
  ASSERT_TRUE(TapCell(h, 0, 7, 5));  // the bomb
  ASSERT_TRUE(WaitFor(
      h, [&] { return Showing(h, "RestartButton"); }, 5));
  loads = h.runtime().scene().loadCount();
  h.Run("click RestartButton");
  game::M_Level& again = WaitForNextLevel(h, loads);
  // The replay has to survive the reload. If its number were lost, the retry would load position 8
  // of the sequence instead of position 7.
  EXPECT_EQ(again.state().ReplayNumber, 8);
  EXPECT_EQ(again.state().PrefabName, SequenceLevel(7));
  EXPECT_EQ(Pref(h, "MainLevelNumber"), 8);
}

TEST(PathReplay, ALockedNodeShakesAndStartsNothing) {
  PlayHarness h(EightWon());
  h.Wait(0.2);
  engine::Transform& node = NodeOf(h, "PathNode10");
  // A copy, so it keeps the rest position while the node moves.
  const engine::Vec3 rest = node.localPosition();
  const int loads = h.runtime().scene().loadCount();
  h.Run("click PathNode10");
  h.Wait(0.1);
  EXPECT_NE(node.localPosition().x, rest.x) << "the node shakes";
  EXPECT_EQ(node.localPosition().y, rest.y);
  h.Run("click PathNode10");  // again, mid-shake: it starts from its rest position
  h.Wait(1.0);
  // If the second click took the shifted place for the rest position, the node would settle beside
  // its old spot. A thousandth of a unit is allowed for rounding.
  EXPECT_NEAR(node.localPosition().x, rest.x, 1e-3f);
  EXPECT_EQ(h.runtime().scene().loadCount(), loads);
  // The load count alone would miss a load that was asked for but not yet carried out.
  EXPECT_FALSE(h.runtime().scene().hasPendingLoad());
  EXPECT_EQ(h.Report()["state"], "menu");
}

TEST(PathReplay, ADragOfThePathThatStartsOnTheOpenNodePlaysNothing) {
  PlayHarness h(EightWon());
  h.Wait(0.2);
  engine::GameObject* tap = h.runtime().scene().Find("PathNode9");
  ASSERT_TRUE(tap);
  const auto centre = h.runtime().ui().ScreenCenterOf(*tap);
  ASSERT_TRUE(centre);
  const int loads = h.runtime().scene().loadCount();
  engine::ScriptedPointer pointer(h.runtime().input());
  pointer.Press(*centre);
  h.Wait(0.02);
  for (int i = 1; i <= 4; ++i) {
    // The pointer goes 12, 24, 36 and 48 pixels from the centre, with a short wait after each step
    // so that the game sees a drag under way and not one jump before the release.
    pointer.MoveTo(*centre + engine::Vec2(0, 12.0f * static_cast<float>(i)));
    h.Wait(0.02);
  }
  pointer.Release();
  // Leaves time for a level start to show up before its absence is checked.
  h.Wait(0.5);
  EXPECT_EQ(h.runtime().scene().loadCount(), loads);
  EXPECT_FALSE(h.runtime().scene().hasPendingLoad());
  EXPECT_EQ(h.level().state().ReplayNumber, 0);
  EXPECT_EQ(h.Report()["state"], "menu");
}

// Two normal files: from sequence position 7 on the normal levels are drawn at random.
TEST(PathReplay, ALevelTheSequenceDrewIsPlayedAgainAsTheFileItDrewAndItsWinIsRecorded) {
  game::LevelLists lists = ShippedLists();
  // Only the normal files are swapped; the other lists stay as shipped.
  lists.NormalLevelPathString = {"DrawnA", "DrawnB"};
  PlayOptions o;
  o.config = {{"level_lists", engine::WriteRecord(lists)}};
  o.files = {{"DrawnA", OneClueLevel("DrawnA").ToJson()}, {"DrawnB", OneClueLevel("DrawnB").ToJson()}};
  // DrawnLevels notes that level 8 drew DrawnB, and lastPlayedLevelIndex 1 is DrawnB's place in
  // the list. With that file barred as the last one played, DrawnA is the one choice left for
  // level 9.
  o.prefs = {{"IsSoundActive", "1"},     {"MainLevelNumber", "8"}, {"LevelNumber", "8"},
             {"BonusLevelNumber", "8"},  {"LastNode", "9"},        {"lastPlayedLevelIndex", "1"},
             {"DrawnLevels", "8:DrawnB"}};
  PlayHarness h(o);
  h.Wait(0.2);
  // Level 9, the sequence's, is drawn: never the file played last.
  ASSERT_EQ(h.level().state().PrefabName, "DrawnA");
  int loads = h.runtime().scene().loadCount();
  h.Run("click PathNode8");
  EXPECT_EQ(WaitForNextLevel(h, loads).state().PrefabName, "DrawnB");

  h.Run("click HomeButton\nwait 0.5");
  loads = h.runtime().scene().loadCount();
  h.Run("click PathNode9");
  game::M_Level& on = WaitForNextLevel(h, loads);
  ASSERT_TRUE(TapCell(h, 0, 6, 5));
  ASSERT_EQ(h.Report()["state"], "success");
  // The win adds a line for level 9 and keeps the one for level 8. The name comes from the level
  // that was played, since the replay in between may have changed the draw.
  EXPECT_EQ(h.runtime().prefs().GetString("DrawnLevels"), "8:DrawnB\n9:" + on.state().PrefabName);
  // Here the counter does go from 8 to 9, because this win belongs to the sequence.
  EXPECT_EQ(Pref(h, "MainLevelNumber"), 9);
}

}  // namespace
}  // namespace play
