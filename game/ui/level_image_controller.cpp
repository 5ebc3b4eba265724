/*
 * Draws one path node for its place relative to the last passed level and plays a pop when the
 * next level's node opens. Set chooses the pictures and keeps place and number for later taps. The
 * stored "LastNode" remembers which node has already popped; OpenWithEffect writes it early, and
 * OnDisable takes it back if the picture was not shown yet.
 */
#include "game/ui/level_image_controller.hpp"

#include "engine/core/services.hpp"
#include "engine/core/transform.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/text.hpp"

namespace game {
namespace {

constexpr const char* kLastNode = "LastNode";
constexpr float kShowDelay = 0.125f;
constexpr float kPunchDelay = 0.25f;
constexpr float kPunchSeconds = 0.25f;
constexpr float kShakeWidth = 22;
constexpr float kShakeSeconds = 0.4f;

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void LevelImageController::SetLevelText(std::string text) {
  levelText = std::move(text);
  if (_text) _text->SetText(levelText);
}

void LevelImageController::Set(int queueNumber, int levelNumber) {
  latestNode = services().prefs.GetInt(kLastNode, 1);
  if (queueNumber == 1) {
    // With levelNumber 4 the open node is 5: a stored 5 means it has popped, so the picture shows
    // at once; any other value starts the pop.
    if (latestNode == levelNumber + 1)
      Show(openImage, true);
    else
      engine::StartRoutine(*this, OpenWithEffect(levelNumber + 1));
  } else if (queueNumber <= 0) {
    Show(openPassedImage, true);
    Show(queueNumber == 0 ? openRoad : openPassedRoad, true);
    Show(closeRoad, false);
  } else {
    Show(openImage, false);
    Show(openRoad, false);
  }
  place_ = queueNumber;
  // With levelNumber 7, place -2 gives number 5 and place 1 gives number 8.
  number_ = levelNumber + queueNumber;
  SetLevelText(std::to_string(number_));
  if (tapTarget) tapTarget->SetName("PathNode" + std::to_string(number_));
}

void LevelImageController::ShakeLocked() {
  engine::TweenManager& tweens = engine::Tweens(*this);
  // A shake tapped again starts from the rest position, never from where the last one stood.
  tweens.KillAll(transform(), true);
  tweens.PunchPosition(transform(), {kShakeWidth, 0, 0}, kShakeSeconds, 8, 0.6f);
}

engine::Routine LevelImageController::OpenWithEffect(int levelNumber) {
  if (openedWithEffect) co_return;
  engine::PrefStore& prefs = services().prefs;
  // A second pop started during the delay keeps the value from before the first, so OnDisable does
  // not restore a number no player saw open.
  if (!replacedLastNode_) replacedLastNode_ = prefs.GetInt(kLastNode, 1);
  // Written before the wait so that a Set during the delay finds the node as popped and does not
  // start another pop.
  prefs.SetInt(kLastNode, levelNumber);
  co_await engine::WaitSeconds{kShowDelay};
  // The picture shows now, so being disabled from here on no longer undoes "LastNode".
  replacedLastNode_.reset();
  Show(openImage, true);
  co_await engine::WaitSeconds{kPunchDelay};
  if (openImage) engine::Tweens(*this).PunchScale(openImage->transform(), {0.5f, 0.5f, 0.5f}, kPunchSeconds, 1, 1);
}

void LevelImageController::OnDisable() {
  if (!replacedLastNode_) return;
  services().prefs.SetInt(kLastNode, *replacedLastNode_);
  replacedLastNode_.reset();
}

}  // namespace game
