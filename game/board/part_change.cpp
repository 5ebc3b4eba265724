// M_Input: moving between the parts of multi-part and unlockable levels, and the end of a level.
#include <algorithm>

#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/board/block.hpp"
#include "game/board/column_sweep.hpp"
#include "game/board/m_input.hpp"

namespace game {
namespace {

constexpr ColumnPause kFlipPause{"Flip", 0.1f};
constexpr ColumnPause kLiftPause{nullptr, 0.1f};

bool Flip(Block& b) {
  b.EndGameFlip();
  return true;
}

bool FlipFaceUp(Block& b) {
  if (b.Flipped) return false;
  b.EndGameFlip();
  return true;
}

bool Lift(Block& b) {
  b.EndGameMovement();
  return true;
}

}  // namespace

engine::Routine M_Input::CameraMovementPart(int x) {
  CameraAnimPart = true;
  ++partMovesRunning_;
  co_await ColumnSweep(*this, x - 1, Flip, kFlipPause);
  co_await engine::WaitSeconds{0.3f};
  co_await ColumnSweep(*this, x - 1, Lift, kLiftPause);
  co_await engine::WaitSeconds{0.3f};

  engine::render::Camera* cam = engine::render::Camera::Main(scene());
  const int poses = static_cast<int>(CameraPoses.size());
  if (!cam || x < 1 || x >= poses) {
    if (--partMovesRunning_ == 0) CameraAnimPart = false;
    co_return;
  }
  // When one check solved several parts at once, each solved part gets its own move; every one
  // of them aims at the furthest part reached, so whichever lands last leaves the camera there.
  const int aim = std::clamp(CurrentPart, x, poses - 1);
  engine::Ref<engine::GameObject> solved;
  if (engine::GameObject* bases = LevelBases.Get(); bases && x - 1 < bases->transform().childCount())
    solved = bases->transform().GetChild(x - 1).gameObject().ref();
  engine::Ref<M_Input> self = ref<M_Input>();
  engine::Tweens(*this)
      .Jump(cam->transform(), CameraPoses.at(static_cast<std::size_t>(aim)), 10, 1, 1.5f)
      .OnComplete([self, solved] {
        if (M_Input* input = self.Get(); input && --input->partMovesRunning_ == 0) input->CameraAnimPart = false;
        if (solved) solved->SetActive(false);
      });
}

engine::Routine M_Input::UnlockAblePartChange(int x) {
  IsAnimWait = true;
  co_await engine::WaitSeconds{0.3f};
  co_await ColumnSweep(*this, x, Flip, kFlipPause);
  if (x >= static_cast<int>(blockLists.size()) - 1) {
    events->Solved();
    IsAnimWait = false;
    co_return;
  }
  // A copy: the list is the board's, and this routine waits between cells.
  const auto next = blockLists.at(static_cast<std::size_t>(x + 1)).BlockList;
  for (const auto& cell : next) {
    if (Block* b = cell ? cell->GetComponent<Block>() : nullptr) engine::StartRoutine(*b, b->ReadyToUnlockLevel(true));
    co_await engine::WaitSeconds{0.02f};
  }
  IsAnimWait = false;
}

engine::Routine M_Input::EndGameAllFlip() {
  co_await engine::WaitSeconds{0.2f};
  // Stack boards do not turn over.
  if (StackControlPart) {
    co_await engine::WaitSeconds{1};
    CameraMovementEnd();
    events->EndAnimationDone();
    co_return;
  }
  for (int p = 0; p < static_cast<int>(blockLists.size()); ++p) co_await ColumnSweep(*this, p, FlipFaceUp, kFlipPause);
  engine::StartRoutine(*this, EndGameAllMovement());
  CameraMovementEnd();
  events->EndAnimationDone();
}

engine::Routine M_Input::EndGameAllMovement() {
  co_await engine::WaitSeconds{0.3f};
  for (int p = 0; p < static_cast<int>(blockLists.size()); ++p) co_await ColumnSweep(*this, p, Lift, kLiftPause);
}

void M_Input::CameraMovementEnd() {
  engine::render::Camera* cam = engine::render::Camera::Main(scene());
  if (!cam) return;
  engine::Vec3 sum{0, 0, 0};
  int n = 0;
  for (const auto& lists : blockLists)
    for (const auto& cell : lists.BlockList)
      if (cell) {
        sum += cell->transform().position();
        ++n;
      }
  const engine::Vec3 mean = n ? sum / static_cast<float>(n) : sum;
  // The pivot stays until the scene is reloaded.
  engine::GameObject& pivot = scene().CreateObject("CameraPivot");
  pivot.transform().SetPosition({mean.x, 0, mean.z});
  engine::Transform& ct = cam->transform();
  ct.SetParent(&pivot.transform(), true);
  engine::TweenManager& tweens = engine::Tweens(*this);
  tweens.Rotate(pivot.transform(), {-10, 0, 0}, 0.5f);
  tweens.LocalMove(ct, ct.localPosition() + engine::Vec3(0, 5, -1.5f), 0.9f);
}

}  // namespace game
