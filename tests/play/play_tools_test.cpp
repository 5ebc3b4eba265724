// The play header's restart and undo, through the real pointer: steps taken back, greyed and hidden
// buttons, parts that lock, the same level again at once.
#include <gtest/gtest.h>

#include "engine/render/text_mesh.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "tests/play/level_flow.hpp"

namespace play {
namespace {

constexpr int D = 1, N = 2, C = 3, B = 4;

/// The button of that name is shown and can be pressed.
bool Pressable(PlayHarness& h, const std::string& name) {
  const engine::GameObject* o = h.runtime().scene().Find(name);
  const auto* button = o ? o->GetComponent<engine::ui::Button>() : nullptr;
  return button && o->activeInHierarchy() && button->IsInteractable();
}

float IconAlpha(PlayHarness& h, const std::string& button) {
  const engine::GameObject* o = h.runtime().scene().Find(button);
  const auto* icon = o ? o->transform().GetChild(0).gameObject().GetComponent<engine::ui::Image>() : nullptr;
  return icon ? icon->color().a : -1;
}

/// Which cells are switched on, in file order, and the moves left.
nlohmann::json Switched(PlayHarness& h) {
  const nlohmann::json r = h.Report();
  nlohmann::json on = nlohmann::json::array();
  for (const auto& part : r["parts"])
    for (const auto& cell : part["cells"]) on.push_back(cell["active"]);
  return {{"on", on}, {"movesLeft", r["movesLeft"]}};
}

/// A clue at (5,5) that needs (6,5) and has (4,5) beside it; a row of free cells at y = 12; a
/// not-drawable cell; a clue at (0,0) that keeps the board unsolved.
TestLevel Board(int hardMoves, const std::string& name = "Tools") {
  TestLevel l{name, 4, {{5, 5, C}, {6, 5, D, true}, {4, 5, D}, {7, 7, N}, {0, 0, C}, {1, 0, D, true}}, hardMoves};
  for (int x = 0; x < 6; ++x) l.cells.push_back({x, 12, D});
  return l;
}

/// What undo must restore: every cell's state and clue counts, and the moves left.
nlohmann::json BoardState(PlayHarness& h) {
  const nlohmann::json r = h.Report();
  return {{"parts", r["parts"]}, {"movesLeft", r["movesLeft"]}};
}

TEST(PlayTools, UndoTakesBackATapAndAWholeSlideOneStepEach) {
  auto h = PlayHarness::Playing(Board(20));
  h->Run("wait 0.1");
  const nlohmann::json start = BoardState(*h);
  // Greyed at the start: a press on it changes nothing.
  EXPECT_EQ(h->Report()["undo"], 0);
  EXPECT_TRUE(Showing(*h, "UndoButton"));
  EXPECT_FALSE(Pressable(*h, "UndoButton"));
  EXPECT_LT(IconAlpha(*h, "UndoButton"), 0.5f) << "a greyed button's icon is faded";
  h->Run("click UndoButton");
  EXPECT_EQ(BoardState(*h), start);

  h->Run("tap 0 4 5\ntap 0 5 5");  // a drawable cell, then a clue: the clue switches nothing
  EXPECT_EQ(h->Report()["undo"], 1);
  ASSERT_TRUE(Pressable(*h, "UndoButton"));
  const nlohmann::json afterTap = BoardState(*h);
  EXPECT_EQ(afterTap["movesLeft"], 19);

  // One slide: (6,5) fills the clue past its number, then along the row and back onto (1,12).
  h->Run("press 0 6 5\npress 0 0 12\npress 0 1 12\npress 0 2 12\npress 0 1 12\nrelease");
  EXPECT_EQ(h->Report()["undo"], 2);
  EXPECT_EQ(h->Report()["movesLeft"], 14);
  EXPECT_EQ(h->Cell(0, 5, 5).CurrentConnectionNumber, 2);

  h->Run("click UndoButton\nwait 0.1");
  EXPECT_EQ(BoardState(*h), afterTap);
  EXPECT_EQ(h->input().hardLevel.MoveText->text(), "19");
  EXPECT_EQ(h->Report()["undo"], 1);
  EXPECT_EQ(h->Cell(0, 5, 5).NumberText->text, "0");  // the clue shows its count again
  h->Run("click UndoButton\nwait 0.1");
  EXPECT_EQ(BoardState(*h), start);
  EXPECT_EQ(h->Cell(0, 5, 5).NumberText->text, "1");
  EXPECT_EQ(h->Report()["undo"], 0);
  EXPECT_FALSE(Pressable(*h, "UndoButton"));

  EXPECT_FLOAT_EQ(IconAlpha(*h, "UndoButton"), 0.35f);
  EXPECT_FLOAT_EQ(IconAlpha(*h, "RestartLevelButton"), 1);

  // Play goes on as from the start; taking back made no sound of its own.
  const auto sounds = h->Sounds();
  h->Run("tap 0 6 5");
  EXPECT_EQ(h->Cell(0, 5, 5).CurrentConnectionNumber, 1);
  EXPECT_EQ(h->Report()["movesLeft"], 19);
  EXPECT_EQ(h->Sounds().size(), sounds.size() + 2);  // "Open" and the note
}

TEST(PlayTools, NothingIsTakenBackOnceTheLevelEnds) {
  // A bomb that went off, a hard level's last move and a win end the level: both buttons grey.
  struct Case {
    const char* what;
    TestLevel level;
    const char* taps;
  } cases[] = {
      {"a bomb", {"Bomb", 4, {{5, 5, C}, {6, 5, D, true}, {7, 5, B}, {0, 12, D}}}, "tap 0 0 12\ntap 0 7 5"},
      {"the last move", Board(2), "tap 0 0 12\ntap 0 1 12"},
      {"a win", Board(0), "tap 0 0 12\ntap 0 6 5\ntap 0 1 0"},
  };
  for (const auto& c : cases) {
    auto h = PlayHarness::Playing(c.level);
    h->Run(c.taps);
    ASSERT_TRUE(h->input().IsGameEnded) << c.what;
    h->Run("wait 0.1");
    EXPECT_EQ(h->Report()["undo"], 0) << c.what;
    EXPECT_FALSE(Pressable(*h, "UndoButton")) << c.what;
    EXPECT_FALSE(Pressable(*h, "RestartLevelButton")) << c.what;
    const nlohmann::json before = Switched(*h);
    const int loads = h->runtime().scene().loadCount();
    h->input().Undo();
    h->level().RestartLevel();
    h->Run("wait 0.1");
    EXPECT_EQ(Switched(*h), before) << c.what;
    EXPECT_EQ(h->runtime().scene().loadCount(), loads) << c.what;
  }
}

TEST(PlayTools, ASolvedPartLocksThePressesThatLedToIt) {
  // (2,1) solves a part; (4,3) is a cell no clue counts.
  const auto part = [](const std::string& name) {
    return TestLevel{name, 4, {{1, 1, C}, {2, 1, D, true}, {4, 3, D}, {1, 3, N}}};
  };
  auto h = PlayHarness::PlayingParts("Two", {part("A"), part("B")});
  h->Run("tap 0 4 3\ntap 0 4 3");
  EXPECT_EQ(h->Report()["undo"], 2);
  h->Run("tap 0 2 1");
  ASSERT_EQ(h->input().CurrentPart, 1);
  EXPECT_EQ(h->Report()["undo"], 0);
  EXPECT_FALSE(Pressable(*h, "UndoButton"));
  ASSERT_TRUE(WaitFor(*h, [&] { return !h->input().CameraAnimPart; }));
  h->Run("tap 1 4 3");
  EXPECT_EQ(h->Report()["undo"], 1);
  ASSERT_TRUE(Pressable(*h, "UndoButton"));
  h->Run("click UndoButton");
  EXPECT_FALSE(h->Cell(1, 4, 3).ActiveBool);
  EXPECT_TRUE(h->Cell(0, 2, 1).ActiveBool) << "the solved part stays solved";
  EXPECT_EQ(h->input().CurrentPart, 1);
}

TEST(PlayTools, AStackLevelHasNoUndoButtonButARestart) {
  TestLevel l{"Stacks", 6, {}};
  for (int x = 0; x < 4; ++x) l.cells.push_back({x, 10, D});
  l.stacks = {{0, 10, 4}};
  auto h = PlayHarness::Playing(l);
  h->Run("wait 0.5");
  EXPECT_FALSE(Showing(*h, "UndoButton"));
  EXPECT_TRUE(Pressable(*h, "RestartLevelButton"));
  EXPECT_EQ(h->Report()["undo"], 0);
}

TEST(PlayTools, RestartPlaysTheSameLevelAgainAtOnceAndMovesNoCounter) {
  // On the menu level too, where a new scene would otherwise open on the menu.
  const int menuLevel = ShippedLoop().ToGoMainMenuLevelNumber;
  for (const int levelNumber : {8, menuLevel}) {
    const std::string n = std::to_string(levelNumber);
    PlayOptions o;
    o.files = {{"Again", Board(0, "Again").ToJson()}};
    o.level = "Again";
    o.prefs = {{"LevelNumber", n}, {"MainLevelNumber", n}, {"BonusLevelNumber", n}, {"IsSoundActive", "1"}};
    PlayHarness h(o);
    if (!h.input().IsGameStart) PlayFromMenu(h);
    ASSERT_TRUE(h.input().IsGameStart) << n;
    h.Run("tap 0 0 12");
    const auto prefs = h.Report()["prefs"];
    const int loads = h.runtime().scene().loadCount();
    h.Run("click RestartLevelButton");
    game::M_Level& again = WaitForNextLevel(h, loads);
    EXPECT_EQ(again.state().PrefabName, "Again") << n;
    EXPECT_TRUE(h.input().IsGameStart) << n << ": play starts at once";
    EXPECT_FALSE(h.Cell(0, 0, 12).ActiveBool) << n;
    EXPECT_EQ(h.Report()["undo"], 0) << n;
    EXPECT_EQ(h.Report()["prefs"], prefs) << n;
    int ends = 0;
    const nlohmann::json report = h.Report();
    for (const auto& r : report["reports"])
      if (r["event"] == "end") {
        ++ends;
        EXPECT_EQ(r["completed"], false) << n;
      }
    EXPECT_EQ(ends, 1) << n;
  }
}

TEST(PlayTools, RestartingADailyLevelStartsItsTimeAgain) {
  const std::string name = ShippedLists().DCLevelPathString.at(0);
  PlayOptions o;
  o.files = {{name, Board(0, name).ToJson()}};
  o.prefs = {{"DailyLevelNumber", "0"}, {"LastDailyLevel", "0"}, {"LevelNumber", "6"}, {"MainLevelNumber", "6"}};
  o.date = "2024-05-10T10:00:00";
  PlayHarness h(o);
  ASSERT_TRUE(h.level().state().DailyLevel);
  if (!h.input().IsGameStart) PlayFromMenu(h);
  ASSERT_TRUE(h.input().IsGameStart);
  h.Wait(30);
  h.Run("tap 0 0 12");
  EXPECT_EQ(h.level().widgets().TimeTextForDaily->text().substr(0, 4), "01:2");
  const auto prefs = h.Report()["prefs"];
  const int loads = h.runtime().scene().loadCount();
  h.Run("click RestartLevelButton");
  game::M_Level& again = WaitForNextLevel(h, loads);
  h.Run("wait 0.1");
  EXPECT_TRUE(again.state().DailyLevel);
  EXPECT_TRUE(h.input().IsGameStart);
  EXPECT_GT(again.state().timeCounterForDaily, 0);
  EXPECT_LT(again.state().timeCounterForDaily, 0.5f);
  EXPECT_EQ(h.Report()["prefs"], prefs);
  EXPECT_FALSE(h.Cell(0, 0, 12).ActiveBool);
}

}  // namespace
}  // namespace play
