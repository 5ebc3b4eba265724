// The end of a level, played through: the cells turn over and lift column by column, the camera moves off.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "tests/play/play_harness.hpp"

namespace play {
namespace {

constexpr int D = 1, N = 2, C = 3;
// Waits resume on the first frame at or after their end; each may cost one frame more.
constexpr double kFrame = 0.021;

engine::Transform& CameraOf(PlayHarness& h) {
  auto* cam = engine::render::Camera::Main(h.runtime().scene());
  if (!cam) throw std::runtime_error("no main camera");
  return cam->transform();
}

long Count(const std::vector<std::string>& v, const std::string& what) { return std::count(v.begin(), v.end(), what); }

/// Cells in the columns y = 0, 2 and 4 (none at 1 and 3); tapping (3, 2) solves it.
TestLevel ThreeColumns() { return {"Columns", 4, {{0, 0, N}, {2, 2, C}, {3, 2, D, true}, {1, 2, D}, {5, 4, N}}}; }

TEST(EndOfLevel, AOnePartLevelTurnsOverLiftsAndMovesTheCameraOff) {
  auto h = PlayHarness::Playing(ThreeColumns());
  engine::Transform& cam = CameraOf(*h);
  const engine::Vec3 pose = cam.position();
  h->Run("tap 0 3 2");
  ASSERT_EQ(h->Report()["state"], "success");
  const double t0 = h->Now();
  auto since = [&] { return h->Now() - t0; };

  // One column at a time, 0.2 s after the request, 0.1 s apart; empty columns take no time.
  const int columns[] = {0, 2, 4};
  for (int k = 0; k < 3; ++k) {
    const int y = columns[k];
    game::Block& first = y == 2 ? h->Cell(0, 1, 2) : h->Cell(0, y == 0 ? 0 : 5, y);
    ASSERT_GE(h->StepUntil([&] { return first.Flipped; }, 2), 0) << y;
    EXPECT_NEAR(since(), 0.2 + 0.1 * k, kFrame * (k + 1)) << y;
    EXPECT_EQ(Count(h->Sounds(), "Flip"), k + 1) << "one Flip per column, y = " << y;
    if (y == 2) {  // the whole column at once, the clue losing its fill image
      EXPECT_TRUE(h->Cell(0, 2, 2).Flipped);
      EXPECT_TRUE(h->Cell(0, 3, 2).Flipped);
      EXPECT_FALSE(h->Cell(0, 2, 2).EffectImage->gameObject().activeSelf());
      EXPECT_FALSE(h->Cell(0, 5, 4).Flipped);
    }
  }

  // The camera moves off once the sweep ends, under a pivot at the board's centre.
  engine::GameObject* pivot = nullptr;
  ASSERT_GE(h->StepUntil([&] { return (pivot = h->runtime().scene().Find("CameraPivot")) != nullptr; }, 2), 0);
  const double sweepEnd = since();
  EXPECT_NEAR(sweepEnd, 0.5, kFrame * 4);
  EXPECT_EQ(cam.parent(), &pivot->transform());
  engine::Vec3 centre{0, 0, 0};
  for (const auto& cell : h->input().blockLists.at(0).BlockList) centre += cell->transform().position() / 5.0f;
  EXPECT_TRUE(engine::NearlyEqual(pivot->transform().position(), {centre.x, 0, centre.z}));

  // The lift: 0.3 s after the sweep, column by column 0.1 s apart, 0.3 units up in 0.2 s.
  game::Block& firstLifted = h->Cell(0, 0, 0);
  game::Block& lastLifted = h->Cell(0, 5, 4);
  ASSERT_GE(h->StepUntil([&] { return firstLifted.transform().localPosition().y > 0; }, 2), 0);
  EXPECT_NEAR(since() - sweepEnd, 0.3, kFrame * 2);
  EXPECT_EQ(lastLifted.transform().localPosition().y, 0);
  ASSERT_GE(h->StepUntil([&] { return lastLifted.transform().localPosition().y > 0; }, 2), 0);
  EXPECT_NEAR(since() - sweepEnd, 0.5, kFrame * 4);

  // The success screen, 1 s after the sweep.
  ASSERT_TRUE(h->level().widgets().Screens->Root(game::Screen::Success));
  EXPECT_FALSE(h->level().widgets().Screens->Root(game::Screen::Success)->activeSelf());
  ASSERT_GE(h->StepUntil([&] { return h->level().widgets().Screens->Root(game::Screen::Success)->activeSelf(); }, 2),
            0);
  EXPECT_NEAR(since() - sweepEnd, 1.0, kFrame * 2);

  h->Wait(1);
  for (const auto& cell : h->input().blockLists.at(0).BlockList) {
    EXPECT_NEAR(cell->transform().localPosition().y, 0.3f, 1e-4) << cell->name();
    EXPECT_NEAR(cell->transform().up().y, -1, 1e-4) << cell->name() << " face down";
    EXPECT_TRUE(
        engine::NearlyEqual(cell->transform().GetChild(game::Block::kBodyChild).localScale(), {0.95f, 1, 0.95f}));
  }
  EXPECT_EQ(Count(h->Sounds(), "Flip"), 3);
  // The pivot turned to -10 degrees about x, the camera rose and came closer in its frame.
  EXPECT_NEAR(pivot->transform().eulerAngles().x, 350, 1e-3);
  const engine::Vec3 expected = pose - pivot->transform().position() + engine::Vec3(0, 5, -1.5f);
  EXPECT_LT(glm::length(cam.localPosition() - expected), 1e-3f);
  EXPECT_GT(cam.position().y, pose.y + 3);
  EXPECT_NEAR(cam.eulerAngles().x, 65 - 10, 1e-3);  // tilted away
}

TEST(EndOfLevel, AStackLevelMovesTheCameraOffWithoutTurningOver) {
  auto h = PlayHarness::Playing(ThreeColumns());
  h->input().StackControlPart = true;
  h->level().ShowSuccessScreen();
  const double t = h->StepUntil([&] { return h->runtime().scene().Find("CameraPivot") != nullptr; }, 3);
  EXPECT_NEAR(t, 1.2, kFrame * 2);
  h->Wait(2);
  EXPECT_TRUE(h->level().widgets().Screens->Root(game::Screen::Success)->activeSelf());
  EXPECT_EQ(Count(h->Sounds(), "Flip"), 0);
  for (const auto& cell : h->input().blockLists.at(0).BlockList) {
    EXPECT_FALSE(cell->GetComponent<game::Block>()->Flipped) << cell->name();
    EXPECT_EQ(cell->transform().localPosition().y, 0) << cell->name();
  }
}

TEST(EndOfLevel, CellsAlreadyTurnedOverAreSkippedAndTheirColumnsTakeNoTime) {
  auto h = PlayHarness::Playing(ThreeColumns());
  h->Cell(0, 0, 0).Flipped = true;
  h->Cell(0, 5, 4).Flipped = true;
  h->Run("tap 0 3 2");
  const double t = h->StepUntil([&] { return h->runtime().scene().Find("CameraPivot") != nullptr; }, 3);
  EXPECT_NEAR(t, 0.3, kFrame * 3);  // only the middle column
  EXPECT_EQ(Count(h->Sounds(), "Flip"), 1);
  h->Wait(1);
  EXPECT_NEAR(h->Cell(0, 5, 4).transform().localPosition().y, 0.3f, 1e-4);  // every cell still lifts
}

}  // namespace
}  // namespace play
