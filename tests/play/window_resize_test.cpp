// A window resized in play: the board is framed again, and the screens turn to their landscape
// layout and back.
#include <gtest/gtest.h>

#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_system.hpp"
#include "tests/play/level_flow.hpp"

namespace play {
namespace {

TEST(WindowResize, TheBoardIsFramedAgainForTheNewSize) {
  PlayOptions o;
  o.prefs = {{"MainLevelNumber", "30"}, {"LevelNumber", "24"}};
  PlayHarness h(o);
  PlayFromMenu(h);
  ASSERT_TRUE(WaitFor(
      h, [&] { return h.input().GatesOpen(); }, 5));
  ASSERT_TRUE(h.input().VisionCheck());
  engine::Transform& camera = engine::render::Camera::Main(h.runtime().scene())->transform();
  for (const char* size : {"300 960", "1280 720", "540 960"}) {
    SCOPED_TRACE(size);
    const engine::Vec3 before = camera.position();
    h.Run(std::string("resize ") + size);
    EXPECT_TRUE(h.input().VisionCheck()) << "the whole board in view";
    EXPECT_TRUE(h.input().GatesOpen()) << "play goes on";
    // The pose framed for the last size would not have done for a narrower window.
    if (std::string(size) == "300 960") {
      const engine::Vec3 framed = camera.position();
      camera.SetPosition(before);
      EXPECT_FALSE(h.input().VisionCheck());
      camera.SetPosition(framed);
    }
  }
}

TEST(WindowResize, TheMenuTurnsToTwoColumnsInALandscapeWindowAndBack) {
  PlayOptions o;
  o.prefs = {{"MainLevelNumber", "5"}, {"LevelNumber", "4"}};
  PlayHarness h(o);
  h.Wait(0.5);
  ASSERT_EQ(h.Report()["state"], "menu");
  const auto x = [&](const char* name) {
    const engine::GameObject* obj = h.runtime().scene().Find(name);
    const auto centre = obj ? h.runtime().ui().ScreenCenterOf(*obj) : std::nullopt;
    return centre ? centre->x : -1.0f;
  };
  struct Case {
    const char* size;
    float middle;  // the window's centre line
    bool landscape;
  } cases[] = {{"1280 720", 640, true}, {"540 960", 270, false}, {"1920 1080", 960, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    h.Run(std::string("resize ") + c.size + "\nwait 0.1");
    if (c.landscape) {
      // PlayButton under the daily card on the left, the path on the right, a tab under each.
      EXPECT_LT(x("PlayButton"), c.middle);
      EXPECT_LT(x("DailyButton"), c.middle);
      EXPECT_GT(x("HomePath"), c.middle);
      EXPECT_NEAR(x("HomeTab"), x("PlayButton"), 2);
      EXPECT_NEAR(x("LeaderboardTab"), x("HomePath"), 2);
    } else {
      EXPECT_NEAR(x("PlayButton"), c.middle, 1);
      EXPECT_NEAR(x("HomePath"), c.middle, 1);
    }
  }
  h.Run("click LeaderboardTab");  // a tab still takes the pointer where it is drawn now
  EXPECT_EQ(h.Report()["footer"]["page"], "LeaderboardPage");
  EXPECT_EQ(h.Report()["errors"], nlohmann::json::array());
}

}  // namespace
}  // namespace play
