// The home path: node labels and looks from "MainLevelNumber", placement, and the opening pop.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/transform.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/home_screen_controller.hpp"
#include "game/ui/level_image_controller.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace {

using game::HomeScreenController;
using game::LevelImageController;

// Builds a home page with a scrolling path of level nodes and feeds it through two preferences:
// "MainLevelNumber", the levels passed, and "LastNode", the highest node already shown as reached.
// A node pops open when its number is above "LastNode"; tests call UpdateNodes() and then step
// time to follow the pop.
class HomePath : public ::testing::Test {
 protected:
  /// A path of `nodes` and `downNodes` nodes with the authored look, in a scroll view.
  HomeScreenController& Build(int nodes, int downNodes, bool openedWithEffect = false) {
    engine::GameObject& root = ui.scene().Instantiate([&](engine::Scene& s) -> engine::GameObject& {
      engine::GameObject& page = s.CreateObject("HomePage", &ui.Canvas().transform());
      page.AddComponent<engine::ui::RectTransform>();
      engine::GameObject& view = ui.Node("View", page);
      // The view is 1000 high and the content below 6000, which leaves 5000 to scroll. Content no
      // taller than the view would give the scroll position check nothing to measure.
      view.GetComponent<engine::ui::RectTransform>()->SetSizeDelta({1080, 1000});
      engine::GameObject& content = ui.Node("Content", view);
      content.GetComponent<engine::ui::RectTransform>()->SetSizeDelta({1080, 6000});
      auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
      scroll.SetContent(content.GetComponent<engine::ui::RectTransform>());
      scroll.SetHorizontal(false);
      auto& home = page.AddComponent<HomeScreenController>();
      home.scroll = scroll.ref<engine::ui::ScrollRect>();
      home.targetPosition = {0.5f, 0.25f};
      // Each node starts out locked: of its images and roads only closeImage and closeRoad are on.
      // Whatever else a test finds shown was switched on by UpdateNodes() or the pop.
      auto node = [&](const std::string& name) {
        engine::GameObject& o = ui.Node(name, content);
        auto& n = o.AddComponent<LevelImageController>();
        auto part = [&](const char* child, bool shown) {
          engine::GameObject& c = ui.Node(child, o);
          c.SetActive(shown);
          return c.ref();
        };
        n.openPassedImage = part("OpenPassedImage", false);
        n.openImage = part("OpenImage", false);
        n.closeImage = part("CloseImage", true);
        n.openRoad = part("OpenRoad", false);
        n.closeRoad = part("CloseRoad", true);
        n.openPassedRoad = part("OpenPassedRoad", false);
        n._text = ui.Node("Number", o).AddComponent<engine::ui::Text>().ref<engine::ui::Text>();
        n.openedWithEffect = openedWithEffect;
        return n.ref<LevelImageController>();
      };
      for (int i = 0; i < nodes; ++i) home.nodes.push_back(node("Node" + std::to_string(i)));
      for (int i = 0; i < downNodes; ++i) {
        home.downNodes.push_back(node("DownNode" + std::to_string(i)));
        // Lower nodes start hidden, and UpdateNodes() shows just those that have a level to stand
        // for.
        home.downNodes.back()->gameObject().SetActive(false);
      }
      return page;
    });
    return *root.GetComponent<HomeScreenController>();
  }

  /// The shown nodes lowest first, each as label and look.
  std::vector<std::pair<std::string, std::string>> Shown(const HomeScreenController& home) {
    std::vector<std::pair<std::string, std::string>> out;
    auto add = [&](const engine::Ref<LevelImageController>& n) {
      if (!n->gameObject().activeSelf()) return;
      // Open is tested before passed, and a node with neither image on counts as locked. A node
      // still waiting for its pop would therefore read as "locked".
      const char* look = n->openImage->activeSelf() ? "open" : n->openPassedImage->activeSelf() ? "passed" : "locked";
      out.emplace_back(n->LevelText(), look);
    };
    // downNodes[0] sits directly below nodes[0] and later entries go further down, so the list is
    // walked backwards to run from the lowest node up.
    for (auto it = home.downNodes.rbegin(); it != home.downNodes.rend(); ++it) add(*it);
    for (const auto& n : home.nodes) add(n);
    return out;
  }

  uitest::UiScene ui;
};

TEST_F(HomePath, LabelsAndLooksFollowTheLevelsPassed) {
  using Nodes = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    int mainLevel, downNodes;
    Nodes expected;
  };
  // nodes[i] stands for level mainLevel + i and downNodes[i] for mainLevel - 1 - i, hidden once
  // that falls below 1. With 5 passed, nodes[0] is "5", nodes[1] is the open "6", and the lower
  // nodes count 4, 3, 2, 1; given ten lower nodes, the other six stay hidden. With 0 passed,
  // nodes[0] still shows "0" as passed and no lower node appears.
  const Case cases[] = {
      {0, 4, {{"0", "passed"}, {"1", "open"}, {"2", "locked"}, {"3", "locked"}}},
      {5,
       4,
       {{"1", "passed"},
        {"2", "passed"},
        {"3", "passed"},
        {"4", "passed"},
        {"5", "passed"},
        {"6", "open"},
        {"7", "locked"},
        {"8", "locked"}}},
      {5,
       10,
       {{"1", "passed"},
        {"2", "passed"},
        {"3", "passed"},
        {"4", "passed"},
        {"5", "passed"},
        {"6", "open"},
        {"7", "locked"},
        {"8", "locked"}}},
      {1, 4, {{"1", "passed"}, {"2", "open"}, {"3", "locked"}, {"4", "locked"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("MainLevelNumber " + std::to_string(c.mainLevel) + ", " + std::to_string(c.downNodes) + " lower");
    ui.prefs().SetInt("MainLevelNumber", c.mainLevel);
    ui.prefs().SetInt("LastNode", c.mainLevel + 1);  // reached before: no pop
    HomeScreenController& home = Build(4, c.downNodes);
    const std::string line = "Update Nodes " + std::to_string(c.mainLevel);
    // The log carries over between cases, and two of them use level 5, so the line is counted
    // before the call and must then grow by exactly one.
    const int logged = uitest::Count(ui.log().logs(), line);
    home.UpdateNodes();
    EXPECT_EQ(Shown(home), c.expected);
    EXPECT_EQ(home.currentLevel, c.mainLevel);
    EXPECT_EQ(uitest::Count(ui.log().logs(), line), logged + 1);

    // Roads: the last passed node leads on, the ones below it join passed nodes, locked ones keep theirs.
    const LevelImageController& last = *home.nodes[0];
    EXPECT_TRUE(last.openRoad->activeSelf());
    EXPECT_FALSE(last.closeRoad->activeSelf());
    EXPECT_FALSE(last.openPassedRoad->activeSelf());
    // With 0 or 1 levels passed there is no level for downNodes[0], so its roads are checked only
    // from 2 upwards.
    if (c.mainLevel > 1) {
      EXPECT_TRUE(home.downNodes[0]->openPassedRoad->activeSelf());
      EXPECT_FALSE(home.downNodes[0]->closeRoad->activeSelf());
    }
    EXPECT_TRUE(home.nodes[2]->closeRoad->activeSelf());
    EXPECT_TRUE(home.nodes[2]->closeImage->activeSelf());
    // The scroll position comes from the y of targetPosition, set to 0.25 in Build().
    EXPECT_NEAR(home.scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
    // The page is removed and a little time passes before the next case builds another with the
    // same object names.
    ui.scene().Destroy(home.gameObject());
    ui.Wait(0.02);
  }
}

TEST_F(HomePath, NodesArePlacedThreeHundredApartOnTheFirstFrame) {
  HomeScreenController& home = Build(3, 3);
  ui.Wait(0.05);
  // Upper nodes sit at 600 + 300 * i and lower ones at 300 - 300 * i, so the step from nodes[0]
  // down to downNodes[0] is also 300.
  const float up[] = {600, 900, 1200};
  const float down[] = {300, 0, -300};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(home.nodes[static_cast<std::size_t>(i)]->transform().localPosition().y, up[i]);
    EXPECT_FLOAT_EQ(home.downNodes[static_cast<std::size_t>(i)]->transform().localPosition().y, down[i]);
  }
}

TEST_F(HomePath, ANewlyReachedNodePopsOnceAndLaterRefreshesShowItOpen) {
  ui.prefs().SetInt("MainLevelNumber", 1);  // "LastNode" absent: 1, the node of level 1
  HomeScreenController& home = Build(3, 2);
  ui.Wait(0.05);
  LevelImageController& open = *home.nodes[1];
  // One level is passed, so nodes[1] stands for level 2, above the default "LastNode" of 1, and
  // the pop starts. The frame run before this call must not have started it already, or this
  // refresh would show the node at once.
  home.UpdateNodes();
  EXPECT_EQ(ui.prefs().GetInt("LastNode"), 2);  // written before the pop plays
  EXPECT_FALSE(open.openImage->activeSelf());
  // Time since the refresh runs 0.1, 0.15, 0.45 and 0.85 seconds over the next waits. The image
  // appears at 0.125 and the punch starts at 0.375, so these moments fall before the showing,
  // after it, during the punch and after its end.
  ui.Wait(0.1);
  EXPECT_FALSE(open.openImage->activeSelf());
  ui.Wait(0.05);
  EXPECT_TRUE(open.openImage->activeSelf());  // at 0.125 s
  ui.Wait(0.3);
  EXPECT_GT(open.openImage->transform().localScale().x, 1.01f);  // the punch, 0.25 s later
  ui.Wait(0.4);
  EXPECT_FLOAT_EQ(open.openImage->transform().localScale().x, 1);  // and it ends where it began

  // A refresh during the waits shows the node at once and starts no second pop.
  const std::size_t before = ui.runtime().routines().runningCount();
  home.UpdateNodes();
  EXPECT_EQ(ui.runtime().routines().runningCount(), before);
  ui.Wait(0.5);
  EXPECT_FLOAT_EQ(open.openImage->transform().localScale().x, 1);
}

TEST_F(HomePath, ARefreshWhileThePopWaitsStartsNoSecondPop) {
  ui.prefs().SetInt("MainLevelNumber", 3);
  // The open node is number 4, one above the recorded 3, so the first refresh starts a pop.
  ui.prefs().SetInt("LastNode", 3);
  HomeScreenController& home = Build(3, 2);
  home.UpdateNodes();
  const std::size_t popping = ui.runtime().routines().runningCount();
  // This is well short of the 0.125 seconds at which the pop would show the node, so the image
  // seen next comes from the second refresh.
  ui.Wait(0.05);
  home.UpdateNodes();
  EXPECT_TRUE(home.nodes[1]->openImage->activeSelf());  // already recorded: shown at once
  // An equal count says two things: no second pop began, and the first one was left running.
  EXPECT_EQ(ui.runtime().routines().runningCount(), popping);
  EXPECT_EQ(ui.prefs().GetInt("LastNode"), 4);
}

TEST_F(HomePath, OpenedWithEffectSuppressesThePopAndWritesNothing) {
  // "LastNode" is absent and the open node is number 3, which would normally pop. Only the
  // openedWithEffect flag passed to Build() holds it back.
  ui.prefs().SetInt("MainLevelNumber", 2);
  HomeScreenController& home = Build(3, 2, true);
  home.UpdateNodes();
  ui.Wait(1);
  // The flag does not open the node by another route: a second later, long after a pop would have
  // shown it, its image is still off.
  EXPECT_FALSE(home.nodes[1]->openImage->activeSelf());
  EXPECT_FALSE(ui.prefs().HasKey("LastNode"));
}

// "LastNode" is written when the pop starts, not when it is seen. Switching the page off in
// between therefore has to put the old value back, or the player would never see that node pop.
TEST_F(HomePath, APopCutShortBeforeItShowsIsOfferedAgain) {
  ui.prefs().SetInt("MainLevelNumber", 4);
  ui.prefs().SetInt("LastNode", 4);
  HomeScreenController& home = Build(3, 2);
  home.UpdateNodes();
  EXPECT_EQ(ui.prefs().GetInt("LastNode"), 5);
  home.gameObject().SetActive(false);  // play starts before the node showed
  EXPECT_EQ(ui.prefs().GetInt("LastNode"), 4);
  home.gameObject().SetActive(true);
  home.UpdateNodes();
  EXPECT_EQ(ui.prefs().GetInt("LastNode"), 5);
  // Past the 0.125 seconds, so the node has been shown and switching the page off no longer takes
  // the record back.
  ui.Wait(0.2);
  EXPECT_TRUE(home.nodes[1]->openImage->activeSelf());
  home.gameObject().SetActive(false);  // once shown, the pop counts
  EXPECT_EQ(ui.prefs().GetInt("LastNode"), 5);
}

}  // namespace
