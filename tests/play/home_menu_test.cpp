// The menu from a fresh start: three levels won, the path shows them and its newest node pops
// once; the footer switches to the leaderboard page and back.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/transform.hpp"
#include "engine/input/scripted_pointer.hpp"
#include "engine/store/resource_folder.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "tests/play/level_flow.hpp"

namespace play {
namespace {

using nlohmann::json;

/// The largest scale the open node's picture reaches within `seconds`.
float LargestPop(PlayHarness& h, double seconds) {
  float largest = 0;
  h.StepUntil(
      [&] {
        if (engine::GameObject* node = h.runtime().scene().Find("Node1"))
          if (node->transform().childCount() > 5)
            largest = std::max(largest, node->transform().GetChild(5).localScale().x);
        return false;
      },
      seconds);
  return largest;
}

TEST(HomeMenu, ThreeWinsShowOnThePathAndTheNewestNodePopsOnce) {
  const engine::ResourceFolder resources(engine::ResourceFolder::DefaultRoot());
  PlayOptions fresh;
  fresh.prefs.clear();
  PlayHarness h(fresh);
  for (int won = 0; won < 3; ++won) {
    const std::string name = h.level().state().PrefabName;
    SCOPED_TRACE(name);
    ASSERT_TRUE(h.input().IsGameStart);
    for (const auto& part : SolutionOf(resources, name))
      for (const game::GridPos c : part) {
        if (h.level().state().IsEnd) break;
        ASSERT_TRUE(WaitFor(h, [&] { return h.input().GatesOpen(); }, 5));
        ASSERT_TRUE(TapCell(h, 0, c.x, c.y));
      }
    ASSERT_TRUE(WaitFor(h, [&] { return Showing(h, "NextButton"); }, 10));
    const int loads = h.runtime().scene().loadCount();
    h.Run("click NextButton");
    WaitForNextLevel(h, loads);
  }

  // The fourth level opens on the menu.
  EXPECT_GT(LargestPop(h, 1.0), 1.05f);
  json r = h.Report();
  EXPECT_EQ(r["state"], "menu");
  const json nodes = json::parse(R"([["1","passed"],["2","passed"],["3","passed"],["4","open"],["5","locked"],
                                      ["6","locked"],["7","locked"],["8","locked"],["9","locked"]])");
  EXPECT_EQ(r["home"]["nodes"], nodes);
  EXPECT_EQ(r["home"]["lastNode"], 4);
  EXPECT_EQ(r["footer"], json::parse(R"({"tab":"Home","page":"HomePage"})"));

  // The menu level opens the daily pop-up over the menu; the player closes it first.
  h.Run("click Cross\nwait 1.1");
  h.Run("click LeaderboardTab");
  r = h.Report();
  EXPECT_EQ(r["footer"], json::parse(R"({"tab":"Leaderboard","page":"LeaderboardPage"})"));
  const auto refreshes = [&] {
    const auto& logs = h.log().logs();
    return std::count(logs.begin(), logs.end(), "Update Nodes 3");
  };
  const auto before = refreshes();
  h.Run("wait 1\nclick HomeTab");
  EXPECT_EQ(refreshes(), before + 1);
  EXPECT_FLOAT_EQ(LargestPop(h, 1.0), 1);  // shown open at once: no second pop
  r = h.Report();
  EXPECT_EQ(r["footer"], json::parse(R"({"tab":"Home","page":"HomePage"})"));
  EXPECT_EQ(r["home"]["nodes"], nodes);
  EXPECT_EQ(r["tutorialHand"], nullptr);
  EXPECT_EQ(r["errors"], json::array());
}

TEST(HomeMenu, APopMissedDuringPlayWaitsForTheMenu) {
  PlayOptions o;
  o.prefs = {{"IsSoundActive", "1"}, {"MainLevelNumber", "4"}, {"LevelNumber", "4"}, {"BonusLevelNumber", "4"},
             {"LastNode", "5"}};
  PlayHarness h(o);
  h.Run("wait 0.5\nclick PlayButton");
  const int loads = h.runtime().scene().loadCount();
  h.Run("key W");  // the next level starts play at once, before the path was seen
  WaitForNextLevel(h, loads);
  h.Wait(0.5);
  ASSERT_TRUE(h.input().IsGameStart);
  EXPECT_EQ(h.Report()["home"]["lastNode"], 5);
  h.Run("click HomeButton");
  EXPECT_GT(LargestPop(h, 1.0), 1.05f);
  EXPECT_EQ(h.Report()["home"]["lastNode"], 6);
  EXPECT_EQ(h.Report()["errors"], json::array());
}

TEST(HomeMenu, TheStackTutorialPointsAtItsPieceUntilTheLevelIsWon) {
  PlayOptions o;
  o.prefs = {{"IsSoundActive", "1"}, {"MainLevelNumber", "5"}, {"LevelNumber", "5"}, {"BonusLevelNumber", "5"}};
  PlayHarness h(o);
  h.Run("wait 0.3\nclick PlayButton\nwait 0.3");
  ASSERT_EQ(h.level().state().PrefabName, "Bonus01");
  EXPECT_EQ(h.Report()["tutorialHand"], 0);
  ASSERT_TRUE(WaitFor(h, [&] { return h.input().GatesOpen(); }, 5));
  ASSERT_TRUE(DragTrail(h, {{12, 14}, {11, 14}, {10, 14}, {9, 14}, {8, 14}}));
  ASSERT_TRUE(WaitFor(
      h, [&] { return h.level().state().IsEnd; }, 5));
  h.Wait(0.1);
  EXPECT_EQ(h.Report()["tutorialHand"], nullptr);
  EXPECT_EQ(h.Report()["errors"], json::array());
}

TEST(HomeMenu, ThePathDragsAndGlidesOnAfterAFlick) {
  PlayOptions o;
  o.prefs = {{"IsSoundActive", "1"}, {"MainLevelNumber", "6"}, {"LevelNumber", "3"}, {"LastNode", "7"}};
  PlayHarness h(o);
  h.Wait(0.5);
  if (Showing(h, "Cross")) h.Run("click Cross\nwait 1.1");  // the daily pop-up of the menu level
  engine::GameObject* view = h.runtime().scene().Find("HomePath");
  ASSERT_TRUE(view);
  auto* scroll = view->GetComponent<engine::ui::ScrollRect>();
  const auto corners = view->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
  const engine::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  const float start = scroll->verticalNormalizedPosition();

  // A quick upward flick shows the levels below: the view moves down the path and keeps going.
  engine::ScriptedPointer pointer(h.runtime().input());
  pointer.Press(centre);
  h.Wait(0.02);
  for (int i = 1; i <= 5; ++i) {
    pointer.MoveTo(centre + engine::Vec2(0, 30.0f * static_cast<float>(i)));
    h.Wait(0.02);
  }
  pointer.Release();
  h.Wait(0.02);
  const float released = scroll->verticalNormalizedPosition();
  EXPECT_LT(released, start);
  h.Wait(0.2);
  EXPECT_LT(scroll->verticalNormalizedPosition(), released);  // inertia
  EXPECT_EQ(h.Report()["state"], "menu");  // the drag started nothing else
}

}  // namespace
}  // namespace play
