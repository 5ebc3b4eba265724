// The menu from a fresh start: three levels won, the path shows them and its newest node pops
// once; the footer switches to the leaderboard page and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/transform.hpp"
#include "engine/input/scripted_pointer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/store/resource_folder.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/levels/rules/level_limits.hpp"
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
        ASSERT_TRUE(WaitFor(
            h, [&] { return h.input().GatesOpen(); }, 5));
        ASSERT_TRUE(TapCell(h, 0, c.x, c.y));
      }
    ASSERT_TRUE(WaitFor(
        h, [&] { return Showing(h, "NextButton"); }, 10));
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
  o.prefs = {{"IsSoundActive", "1"},
             {"MainLevelNumber", "4"},
             {"LevelNumber", "4"},
             {"BonusLevelNumber", "4"},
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
  ASSERT_TRUE(WaitFor(
      h, [&] { return h.input().GatesOpen(); }, 5));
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
  EXPECT_EQ(h.Report()["state"], "menu");                     // the drag started nothing else
}

/// The index in the interface draw list (back to front) of the first item drawn for the image
/// on `o`: its picture, centred where the interface places the object; -1 when there is none.
int ItemOf(const std::vector<engine::render::UiDrawItem>& items, PlayHarness& h, const engine::GameObject* o) {
  const auto* image = o ? o->GetComponent<engine::ui::Image>() : nullptr;
  const auto centre = o ? h.runtime().ui().ScreenCenterOf(*o) : std::nullopt;
  if (!image || !centre) return -1;
  const auto texture = image->sprite() ? image->sprite()->texture : nullptr;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const engine::Vec3 c = (items[i].corners[0] + items[i].corners[2]) * 0.5f;
    if (items[i].texture == texture && glm::distance(engine::Vec2(c.x, c.y), *centre) < 0.5f)
      return static_cast<int>(i);
  }
  return -1;
}

TEST(HomeMenu, TheFootersParticleRisesOnTheBarUnderTheHomeBubbleUntilTheLeaderboardTab) {
  PlayOptions o;
  o.prefs = {{"MainLevelNumber", "4"}, {"LevelNumber", "4"}};
  PlayHarness h(o);
  h.Wait(1.5);
  ASSERT_EQ(h.Report()["state"], "menu");
  const auto particles = [&](const std::vector<engine::render::UiDrawItem>& items) {
    std::vector<int> out;
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].texture == engine::render::ParticleSystem::DefaultTexture()) out.push_back(static_cast<int>(i));
    return out;
  };
  engine::ui::UiSystem& ui = h.runtime().ui();
  auto items = ui.BuildDrawList(h.runtime().scene(), ui.screenSize()).items;
  const int bar = ItemOf(items, h, h.runtime().scene().Find("Footer"));
  engine::GameObject* homeTab = h.runtime().scene().Find("HomeTab");
  ASSERT_TRUE(homeTab);
  const engine::GameObject* bubbleObject = nullptr;  // the tab's first "Icon", depth first
  const std::function<void(const engine::Transform&)> find = [&](const engine::Transform& t) {
    for (const engine::Transform* c : t.children()) {
      if (!bubbleObject && c->gameObject().name() == "Icon") bubbleObject = &c->gameObject();
      find(*c);
    }
  };
  find(homeTab->transform());
  const int bubble = ItemOf(items, h, bubbleObject);
  ASSERT_GE(bar, 0);
  ASSERT_GT(bubble, bar);
  const std::vector<int> dots = particles(items);
  ASSERT_FALSE(dots.empty());
  const auto tab = homeTab->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
  for (const int i : dots) {
    EXPECT_GT(i, bar);
    EXPECT_LT(i, bubble);
    const engine::Vec3 centre = (items[i].corners[0] + items[i].corners[2]) * 0.5f;
    EXPECT_GT(centre.x, tab[0].x);
    EXPECT_LT(centre.x, tab[2].x);
    EXPECT_GT(centre.y, tab[0].y);
  }

  h.Run("click LeaderboardTab\nwait 0.5\nclick HomeTab\nwait 1");
  items = ui.BuildDrawList(h.runtime().scene(), ui.screenSize()).items;
  EXPECT_TRUE(particles(items).empty()) << "stopped and hidden until the scene loads again";
}

/// An object's rectangle on the screen: min x, min y, max x, max y in pixels.
engine::Vec4 ScreenRect(const engine::GameObject& o) {
  const auto c = o.GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
  return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
}

/// How far apart two rectangles are (the larger of the horizontal and vertical gaps); negative
/// when they overlap.
float Gap(const engine::Vec4& a, const engine::Vec4& b) {
  return std::max(std::max(b.x - a.z, a.x - b.z), std::max(b.y - a.w, a.y - b.w));
}

/// The first object named `name` under `root`, depth first.
const engine::GameObject* Below(const engine::GameObject& root, const std::string& name) {
  for (const engine::Transform* c : root.transform().children()) {
    if (c->gameObject().name() == name) return &c->gameObject();
    if (const engine::GameObject* found = Below(c->gameObject(), name)) return found;
  }
  return nullptr;
}

TEST(HomeMenu, ThePausedHudTheSettingsBarAndTheRaisedTabLeaveTheMenuClear) {
  for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1280, 720}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    PlayOptions o;
    o.prefs = {{"MainLevelNumber", "5"}, {"LevelNumber", "3"}};
    PlayHarness h(o);
    h.Run("resize " + std::to_string(width) + " " + std::to_string(height));
    ASSERT_TRUE(WaitFor(
        h, [&] { return h.input().GatesOpen() || Showing(h, "Cross"); }, 5));
    if (Showing(h, "Cross")) h.Run("click Cross\nwait 1.1");
    h.Run("click PlayButton\nwait 0.5\nclick HomeButton\nwait 1");
    ASSERT_EQ(h.Report()["state"], "menu");
    const engine::Scene& scene = h.runtime().scene();
    const auto find = [&](const std::string& name) -> const engine::GameObject& {
      const engine::GameObject* obj = scene.Find(name);
      if (!obj) throw std::runtime_error(name + " is not shown");
      return *obj;
    };
    // Clear by a hundredth of the window's height at least.
    const float clear = static_cast<float>(height) / 100;

    // The paused level's header is not drawn through the menu's backdrop.
    engine::ui::UiSystem& ui = h.runtime().ui();
    for (const auto& item : ui.BuildDrawList(scene, ui.screenSize()).items)
      EXPECT_NE(item.text, "LEVEL 6") << "drawn with alpha " << item.color.a;

    const auto raised = [&](const char* tab) { return ScreenRect(*Below(find(tab), "Icon")); };
    h.Run("click SettingsButton");
    const engine::Vec4 sound = ScreenRect(find("SoundButton"));
    EXPECT_GT(Gap(sound, ScreenRect(find("DailyButton"))), clear);
    for (const char* control : {"TestLevelField", "TestLevelButton"})
      EXPECT_GT(Gap(raised("HomeTab"), ScreenRect(find(control))), clear) << control;

    h.Run("click LeaderboardTab\nwait 1");
    const engine::GameObject& rows = find("Rows");
    for (const engine::Transform* row : rows.transform().children())
      if (row->gameObject().activeSelf()) {
        EXPECT_GT(Gap(sound, ScreenRect(row->gameObject())), clear) << row->gameObject().name();
      }
    for (const char* control : {"PlayerNameField", "SaveNameButton"})
      EXPECT_GT(Gap(raised("LeaderboardTab"), ScreenRect(find(control))), clear) << control;
    EXPECT_EQ(h.Report()["errors"], json::array());
  }
}

TEST(HomeMenu, ASavedCountOutsideItsRangeShowsThePathOfTheLevelPlayed) {
  struct Case {
    const char* stored;
    int passed;     // what the level start reads
    int lowest;     // the lowest node shown: six passed nodes below the last one at most
    json lastNode;  // the open node's number once it has popped
  } cases[] = {
      {"-5", 0, 0, nullptr},  // node 1 is the stored default: shown open without a pop
      {"2147483647", game::kMaxLevelCounter, game::kMaxLevelCounter - 6, game::kMaxLevelCounter + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    PlayOptions o;
    o.prefs = {{"MainLevelNumber", c.stored}, {"LevelNumber", "4"}};
    PlayHarness h(o);
    h.Wait(0.5);
    const json r = h.Report();
    ASSERT_EQ(r["state"], "menu");
    EXPECT_EQ(r["home"]["lastNode"], c.lastNode);
    // Lowest first and one apart: the passed nodes up to the count read, then the open one.
    const json& nodes = r["home"]["nodes"];
    ASSERT_FALSE(nodes.empty());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      const long long label = c.lowest + static_cast<long long>(i);
      EXPECT_EQ(nodes[i][0], std::to_string(label)) << i;
      EXPECT_EQ(nodes[i][1], label <= c.passed ? "passed" : label == c.passed + 1LL ? "open" : "locked") << i;
    }
  }
}

}  // namespace
}  // namespace play
