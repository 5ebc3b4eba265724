// The whole game scene runs on the standalone services: the null renderer, the silent player.
#include <gtest/gtest.h>

#include "engine/core/active_scene.hpp"
#include "engine/platform/standalone_services.hpp"
#include "game/board/m_input.hpp"
#include "game/levels/m_level.hpp"
#include "game/scenes/game_scenes.hpp"
#include "tests/support/log_capture.hpp"

namespace {

// The phases of a frame that the game's start reaches, at 60 frames a second.
void Frames(engine::StandaloneScene& scene, int n) {
  engine::StandaloneServices& s = scene.standalone();
  for (int i = 0; i < n; ++i) {
    s.time.BeginFrame(1.0 / 60);
    scene.ApplyPendingLoad();
    scene.RunPendingStarts();
    // Fixed steps run before the frame's update, as many as the clock still owes. In each, the
    // scene's fixed update comes before the physics step, and routines waiting on a fixed step
    // resume after both.
    while (s.time.NextFixedStep()) {
      scene.RunFixedUpdate();
      s.physics.Step();
      s.routines.ResumeFixedWaits();
    }
    s.time.EndFixedSteps();
    scene.RunUpdate();
    s.routines.ResumeFrameWaits();
    s.tasks.Pump();
    s.tweens.Advance(s.time.deltaTime());
    scene.RunLateUpdate();
    scene.FlushDestroys();
  }
}

TEST(StandaloneGameScene, StartsTheFirstLevelWithNothingDrawnAndNoError) {
  testsupport::LogCapture log;
  engine::StandaloneScene scene;
  // Declared after the scene, so it is destroyed first, while the scheduler it refers to still
  // exists.
  engine::TaskScheduler::CurrentScope tasks{scene.standalone().tasks};
  engine::SetActiveScene(&scene);
  game::RegisterScenes(scene, scene.standalone().resources);
  scene.LoadScene(game::kBootstrapScene);
  Frames(scene, 60);

  const game::M_Level* level = game::M_Level::I.Get();
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->startReported());
  const game::M_Input* board = game::M_Input::I.Get();
  ASSERT_NE(board, nullptr);
  ASSERT_FALSE(board->blockLists.empty());
  EXPECT_FALSE(board->blockLists[0].cells.empty());
  // Frames has no render phase, so sixty frames of play leave the renderer's count at zero.
  EXPECT_EQ(scene.standalone().nullRenderer.frames(), 0);
  EXPECT_EQ(log.errors(), std::vector<std::string>{});
  // The scene is a local; without this the active scene would still point at it after the test
  // ends.
  engine::SetActiveScene(nullptr);
}

}  // namespace
