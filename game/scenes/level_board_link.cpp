/*
 * Passes what happens on the board to the displays: part counts go to the progression bar, the
 * outcome, the bomb notice and the camera shake go through the level controller. Each handler
 * looks its target up when the event arrives and does nothing if it is gone. Callers get the link
 * only as shared BoardEvents, so the board needs no knowledge of the level.
 */
#include "game/scenes/level_board_link.hpp"

#include "engine/render/camera.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/text.hpp"
#include "game/levels/m_level.hpp"
#include "game/levels/progression_fill_bar.hpp"
#include "game/ui/shake.hpp"

namespace game {
namespace {

class Link final : public BoardEvents {
 public:
  explicit Link(engine::Ref<M_Level> level) : level_(std::move(level)) {}

  void PartsSetUp(int parts) override {
    if (ProgressionFillBar* bar = ProgressionFillBar::I.Get()) bar->SetBar(parts);
  }
  void PartSolved() override {
    if (ProgressionFillBar* bar = ProgressionFillBar::I.Get()) ++bar->PartNumber;
  }
  void Solved() override {
    if (M_Level* level = level_.Get()) level->ShowSuccessScreen();
  }
  void Failed(const std::string& reason) override {
    M_Level* level = level_.Get();
    if (!level) return;
    // An empty reason leaves the label as it stands, at first the "So close!" that BuildFailScreen
    // gave it.
    if (!reason.empty() && level->widgets().FailInfoText) level->widgets().FailInfoText->SetText(reason);
    engine::StartRoutine(*level, level->ShowFailScreen());
  }
  void EndAnimationDone() override {
    if (M_Level* level = level_.Get()) engine::StartRoutine(*level, level->ScreenActive());
  }
  void BombNextToClue() override {
    // The notice belongs to the first bomb level of the sequence.
    M_Level* level = level_.Get();
    // With the notice already active, further calls change nothing.
    if (level && level->widgets().BombInfo && !level->widgets().BombInfo->activeSelf() && level->state().FirstBombLevel)
      level->widgets().BombInfo->SetActive(true);
  }
  void BombThrewCell() override {
    M_Level* level = level_.Get();
    if (!level) return;
    // A scene without a main camera, or a camera without Shake, skips the effect.
    if (auto* cam = engine::render::Camera::Main(level->scene()))
      if (auto* shake = cam->gameObject().GetComponent<Shake>()) shake->start = true;
  }

 private:
  engine::Ref<M_Level> level_;
};

}  // namespace

std::shared_ptr<BoardEvents> LevelBoardLink(engine::Ref<M_Level> level) {
  return std::make_shared<Link>(std::move(level));
}

}  // namespace game
