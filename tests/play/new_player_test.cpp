// What a new player meets through the real pointer: the report's fail reason, the first bomb
// level's warning pulse across a reload, a stack piece stepping back within one drag.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "tests/play/level_flow.hpp"
#include "tests/play/play_harness.hpp"

namespace play {
namespace {

// The first board is won by tapping 6,5 and the second lost by tapping 7,5, so one test sees the
// reason in three states: playing, won and failed. The null checks also pass when the report has
// no such key, because reading a missing key of a non-const nlohmann object yields null.
TEST(NewPlayer, TheReportNamesAFailReasonOnlyOnceTheLevelFailed) {
  {
    auto h = PlayHarness::Playing(OneClueLevel("Solved"));
    h->Run("wait 0.5");
    EXPECT_EQ(h->Report()["failReason"], nullptr) << "playing";
    h->Run("tap 0 6 5\nwait 3");
    ASSERT_EQ(h->Report()["state"], "success");
    EXPECT_EQ(h->Report()["failReason"], nullptr) << "success";
  }
  auto h = PlayHarness::Playing(OneClueLevel("Blown"));
  h->Run("wait 0.5\ntap 0 7 5\nwait 3");
  // One report is kept, so the state and the reason come from the same moment.
  const auto report = h->Report();
  ASSERT_EQ(report["state"], "fail");
  EXPECT_TRUE(report["failReason"].is_string());
  // The report must carry the text the fail screen shows, so the two cannot drift apart unnoticed.
  EXPECT_EQ(report["failReason"], h->level().widgets().FailInfoText->text());
}

TEST(NewPlayer, ABombGoesOffWithABlastAndTheFailScreenSaysSo) {
  auto h = PlayHarness::Playing(OneClueLevel("Blast"));
  h->Run("wait 0.5\ntap 0 7 5");
  // StepUntil gives the game seconds it took, or -1 when 2 seconds pass without the object. A
  // result of 0 or more therefore means it was found.
  ASSERT_GE(h->StepUntil([&] { return h->runtime().scene().Find("BombBlast") != nullptr; }, 2), 0);
  const engine::GameObject& blast = *h->runtime().scene().Find("BombBlast");
  const engine::Vec3 bomb = h->Cell(0, 7, 5).transform().position();
  EXPECT_LT(glm::distance(blast.transform().position(), bomb), 1.0f) << "the blast is where the bomb was";
  // The particle systems get a tenth of a second to emit before their particles are counted; at
  // the moment the object appears there may be too few.
  h->Wait(0.1);
  for (const char* part : {"Fire", "Smoke"}) {
    const auto* ps = blast.transform().Find(part)->gameObject().GetComponent<engine::render::ParticleSystem>();
    ASSERT_NE(ps, nullptr) << part;
    EXPECT_GT(ps->particleCount(), 10) << part;
  }
  h->Run("wait 3");
  const auto report = h->Report();
  ASSERT_EQ(report["state"], "fail");
  EXPECT_EQ(report["failReason"], game::kBombFailText);
}

/// The end screen's backdrop hides the board behind it.
void ExpectAnOpaqueBackdrop(PlayHarness& h, game::Screen screen, const char* what) {
  // The root may be null, so the wait tests it first. A missing screen then runs into the time
  // limit and fails with the caller's label instead of a crash. A failed ASSERT leaves this helper
  // only, and the calling test goes on.
  const auto root = h.level().widgets().Screens->Root(screen);
  ASSERT_TRUE(WaitFor(
      h, [&] { return root && root->activeSelf(); }, 8))
      << what;
  const auto* backdrop = root->GetComponent<engine::ui::Image>();
  ASSERT_NE(backdrop, nullptr) << what;
  EXPECT_EQ(backdrop->color().a, 1.0f) << what;
}

TEST(NewPlayer, TheEndScreensStandAloneWithNoBoardOrBombNoticeShowing) {
  {
    auto h = FirstBombLevelOfTheSequence();
    // Fixes which board is loaded before the tap below: 4,5 is a bomb on this file, not on any
    // board.
    ASSERT_EQ(h->Report()["level"], ShippedLists().BombLevelPathString.at(0));
    ASSERT_TRUE(h->level().widgets().BombInfo->activeSelf()) << "the first bomb level tells of its bombs";
    h->Run("tap 0 4 5\nwait 3");
    ASSERT_EQ(h->Report()["state"], "fail");
    EXPECT_FALSE(h->level().widgets().BombInfo->activeSelf());
    ExpectAnOpaqueBackdrop(*h, game::Screen::Fail, "fail");
  }
  auto won = PlayHarness::Playing(OneClueLevel("Won"));
  won->Run("wait 0.5\ntap 0 6 5");
  ASSERT_EQ(won->Report()["state"], "success");
  ExpectAnOpaqueBackdrop(*won, game::Screen::Success, "success");
}

TEST(NewPlayer, TheSuccessCardNamesTheLevelCompletedAndAwardsNoStars) {
  // The sequence's twelfth level, with a board of the test's own under its file name.
  game::LevelChoiceInput in;
  // The counters start at 0, so 11 stands for the level labelled LEVEL 12.
  in.LevelNumber = 11;
  in.BonusLevelNumber = 11;
  // The last argument stands in for the random draw and returns its lower bound, which makes the
  // choice the same on each run. The assertion on the report's level below confirms that the game
  // came to the same file.
  const game::LevelChoice twelfth =
      game::ChooseLevel(in, ShippedLoop(), ShippedLists(), [](int lo, int) { return lo; });
  TestLevel level = OneClueLevel(twelfth.name);
  PlayOptions o;
  // The test's board is stored under the name the sequence will ask for, so the level is reached
  // by its counters while its winning cell, 6,5, stays known.
  o.files = {{level.name, level.ToJson()}};
  o.prefs = {{"LevelNumber", "11"}, {"BonusLevelNumber", "11"}, {"MainLevelNumber", "11"}};
  PlayHarness h(o);
  h.Run("wait 0.5");
  // The scene may open on the menu or with the level already started. The button is clicked only
  // in the first case.
  if (!h.input().IsGameStart) h.Run("click PlayButton\nwait 0.5");
  ASSERT_EQ(h.Report()["level"], twelfth.name);
  ASSERT_EQ(h.level().widgets().LevelText->text(), "LEVEL 12");
  h.Run("tap 0 6 5");
  const auto root = h.level().widgets().Screens->Root(game::Screen::Success);
  ASSERT_TRUE(WaitFor(
      h, [&] { return root->activeSelf(); }, 8));
  EXPECT_EQ(h.level().widgets().SolvedText->text(), "LEVEL 12 COMPLETE");
  for (const char* star : {"Star0", "Star1", "Star2"}) EXPECT_EQ(root->transform().Find(star), nullptr) << star;
}

TEST(NewPlayer, AFileTriedFromTheFieldLooksAsItDoesInTheSequence) {
  const std::string bombFile = ShippedLists().BombLevelPathString.at(0);
  // Hands back the material object of the floor. The comparisons below are of the object itself,
  // so a second material of equal colour would not pass.
  const auto floorOf = [](PlayHarness& h) {
    return h.level().setup().Plane->GetComponent<engine::render::MeshRenderer>()->sharedMaterial();
  };
  {
    PlayOptions o;
    // Naming a level plays that file directly instead of the one the counters choose, which is why
    // the label reads TEST and the file name.
    o.level = bombFile;
    PlayHarness h(o);
    h.Run("wait 1");
    EXPECT_EQ(h.level().widgets().LevelText->text(), "TEST " + bombFile);
    EXPECT_EQ(floorOf(h), h.level().setup().planeColors.For(game::FloorKind::Bomb));
    ASSERT_TRUE(h.level().state().FirstBombLevel);
    // Counted so that the loop cannot pass by finding no bomb at all.
    int bombs = 0;
    for (const auto& cell : h.input().blockLists.at(0).BlockList) {
      const game::Block& b = *cell->GetComponent<game::Block>();
      if (!b.Bomb) continue;
      ++bombs;
      EXPECT_TRUE(b.BombColorAnim) << cell->name();
      EXPECT_NE(b.transform().Find("BombMarker"), nullptr) << cell->name();
    }
    EXPECT_GT(bombs, 0);
  }
  PlayOptions o;
  // A second kind of level, tried the same way, shows that the floor follows the file and is not
  // simply the bomb floor for whatever is tried by name.
  o.level = ShippedLists().BonusLevelPathString.at(1);
  PlayHarness h(o);
  h.Run("wait 1");
  EXPECT_EQ(floorOf(h), h.level().setup().planeColors.For(game::FloorKind::Bonus)) << "a stack level keeps its floor";
}

TEST(NewPlayer, NoHintCardCoversACellOfTheLevelsThatShowOne) {
  // The sequence's levels with a hint: the tutorials, the first bonus, hard and unlockable levels.
  const game::LevelLoopInfo loop = ShippedLoop();
  // The starts are level numbers and the counters run one lower, hence the - 1: a start at level
  // 10 is reached with the counter at 9.
  for (const int n : {0, 1, 2, loop.BonusLevelStart - 1, loop.HardLevelStart - 1, loop.UnlockLevelStart - 1}) {
    PlayOptions o;
    o.prefs = {{"LevelNumber", std::to_string(n)},
               {"MainLevelNumber", std::to_string(n)},
               {"BonusLevelNumber", std::to_string(n)}};
    PlayHarness h(o);
    h.Run("wait 0.5");
    if (!h.input().IsGameStart) h.Run("click PlayButton");
    h.Run("wait 1.5");
    const std::string name = h.Report()["level"];
    ASSERT_TRUE(h.level().state().TutorialObject) << name << " shows no hint";
    const auto corners = h.level()
                             .state()
                             .TutorialObject->transform()
                             .Find("HintCard")
                             ->gameObject()
                             .GetComponent<engine::ui::RectTransform>()
                             ->GetWorldCorners();
    // Corner 0 lies on the card's lower edge and corner 1 on its upper edge, both in the screen
    // pixels that WorldToScreenPoint gives below.
    const float bottom = corners[0].y, top = corners[1].y;
    const auto* cam = engine::render::Camera::Main(h.runtime().scene());
    for (const auto& part : h.input().blockLists)
      for (const auto& cell : part.BlockList)
        for (const engine::Vec3 d : {engine::Vec3{-0.5f, 0.25f, -0.5f}, engine::Vec3{0.5f, 0.25f, 0.5f}}) {
          // Two opposite corners of the cell, a quarter unit above its position, are projected to
          // the screen. Only the height counts, as if the card spanned the full width: with edges
          // at 300 and 500, a corner at 400 fails whatever its x, and one at exactly 300 passes.
          const engine::Vec3 p = cam->WorldToScreenPoint(cell->transform().position() + d);
          EXPECT_FALSE(p.y > bottom && p.y < top) << name << " cell " << cell->name() << " at " << p.y << " px";
        }
  }
}

TEST(NewPlayer, TheFirstBombLevelsPulseEndsWithTheLevelAndWarnsOfNothing) {
  auto h = FirstBombLevelOfTheSequence();
  game::Block& bomb = h->Cell(0, 4, 5);
  ASSERT_TRUE(bomb.BombColorAnim) << "the first bomb level pulses its bombs";
  const engine::Transform* marker = bomb.transform().Find("BombMarker");
  ASSERT_NE(marker, nullptr);
  // A weak pointer watches the material without keeping it alive. A shared one held here would
  // stop it from ever expiring and the check at the end could not pass.
  std::weak_ptr<engine::render::Material> markerMaterial =
      marker->GetChild(0).gameObject().GetComponent<engine::render::MeshRenderer>()->sharedMaterial();
  // Without this, a material already gone at the start would make the final check pass for
  // nothing.
  ASSERT_FALSE(markerMaterial.expired());

  // A bomb, the fail screen, a retry: the reload takes the pulsing cells and their marker with it.
  h->Run("tap 0 4 5\nwait 3");
  ASSERT_EQ(h->Report()["state"], "fail");
  // Read before the click, since WaitForNextLevel needs the count from before the reload. After
  // it, bomb and marker belong to the scene that was replaced and must not be used.
  const int loads = h->runtime().scene().loadCount();
  h->Run("click RestartButton");
  WaitForNextLevel(*h, loads);
  h->Run("wait 1");
  EXPECT_TRUE(markerMaterial.expired()) << "the marker's pulse would run on for the rest of the game";
  EXPECT_FALSE(h->log().HasWarning("target was destroyed")) << testing::PrintToString(h->log().warnings());
}

TEST(NewPlayer, AStackPieceStepsBackWithinOneDragAfterAnotherPieceWasLaid) {
  PlayOptions o;
  o.level = "Bonus02";  // A (4 units) on 10,13, B (3 units) on 10,14
  PlayHarness h(o);
  h.Run("wait 1");
  // Piece A is laid along 11,13 to 11,15 first, so that B is then dragged on a board where another
  // piece already lies.
  ASSERT_TRUE(DragTrail(h, {{10, 13}, {11, 13}, {11, 14}, {11, 15}}));
  h.Run("wait 0.5");
  // Pressed on the top of its column, B goes out onto either free neighbour and back.
  for (const game::GridPos out : {game::GridPos{9, 14}, game::GridPos{10, 15}}) {
    // Both rounds use the same game. The second starts from what the first left, so a unit not
    // taken back would show there as well.
    ASSERT_TRUE(DragTrail(h, {{10, 14}, out, {10, 14}})) << out.x << "," << out.y;
    h.Run("wait 0.5");
    // Index 1 is B, the second stack of the file. It must have its 3 units again at 10,14, and the
    // cell it visited must be free.
    const auto b = h.Report()["stacks"][1];
    EXPECT_EQ(b["units"], 3);
    EXPECT_EQ(b["x"], 10);
    EXPECT_EQ(b["y"], 14);
    EXPECT_FALSE(h.Cell(0, out.x, out.y).ActiveBool);
  }
}

}  // namespace
}  // namespace play
