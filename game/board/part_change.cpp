// M_Input: moving between the parts of multi-part and unlockable levels.
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/board/block.hpp"
#include "game/board/m_input.hpp"
#include "game/levels/json_level_manager.hpp"
#include "game/levels/m_level.hpp"

namespace game {

engine::Routine M_Input::CameraMovementPart(int x) {
  CameraAnimPart = true;
  co_await engine::WaitSeconds{0.3f};
  engine::render::Camera* cam = engine::render::Camera::Main(scene());
  if (cam && x >= 0 && x < static_cast<int>(CameraPoses.size())) {
    engine::Ref<M_Input> self = ref<M_Input>();
    JsonLevelManager* builder = JsonLevelManager::I.Get();
    engine::Ref<engine::GameObject> solved;
    if (builder && x - 1 >= 0 && x - 1 < builder->transform().childCount())
      solved = builder->transform().GetChild(x - 1).gameObject().ref();
    engine::Tweens(*this)
        .Jump(cam->transform(), CameraPoses[static_cast<std::size_t>(x)], 10, 1, 1.5f)
        .OnComplete([self, solved] {
          if (self) self->CameraAnimPart = false;
          if (solved) solved->SetActive(false);
        });
  } else {
    CameraAnimPart = false;
  }
}

engine::Routine M_Input::UnlockAblePartChange(int x) {
  IsAnimWait = true;
  co_await engine::WaitSeconds{0.3f};
  if (x >= static_cast<int>(blockLists.size()) - 1) {
    if (M_Level* level = M_Level::I.Get()) level->ShowSuccessScreen();
    IsAnimWait = false;
    co_return;
  }
  for (auto& cell : blockLists[static_cast<std::size_t>(x + 1)].BlockList) {
    if (Block* b = cell ? cell->GetComponent<Block>() : nullptr) b->isGameStart = true;
    co_await engine::WaitSeconds{0.02f};
  }
  IsAnimWait = false;
}

}  // namespace game

namespace game {

engine::Routine M_Input::EndGameAllFlip() {
  co_await engine::WaitSeconds{0.2f};
  if (M_Level* level = M_Level::I.Get()) engine::StartRoutine(*level, level->ScreenActive());
}

engine::Routine M_Input::EndGameAllMovement() { co_return; }

void M_Input::CameraMovementEnd() {}

}  // namespace game
