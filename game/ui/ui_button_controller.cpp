/*
 * Tab selection has two independent halves: OnClick animates the label and icon, ManualSelect
 * repaints the button. ManuelClickButton does both, and Idle reverses both. The colour methods
 * call CaptureColors first, because a repaint overwrites the normal colour that Idle later needs.
 */
#include "game/ui/ui_button_controller.hpp"

#include "engine/core/transform.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace game {

void UIButtonController::CaptureColors() {
  // Without a button the flag stays false, so a later call can still capture.
  if (captured_ || !button) return;
  captured_ = true;
  idleColor = button->colors().normalColor;
  selectedColor = button->colors().selectedColor;
}

void UIButtonController::Awake() { CaptureColors(); }

void UIButtonController::Start() {
  if (button) {
    engine::Ref<UIButtonController> self = ref<UIButtonController>();
    button->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
  }
  // Repaints the button without playing the select animation.
  if (activateOnStart) ManualSelect();
}

void UIButtonController::OnClick() {
  engine::TweenManager& tweens = engine::Tweens(*this);
  tweens.Scale(text->transform(), {1, 1, 1}, onClickTextDuration).SetEase(onclickTextEase);
  tweens.LocalMoveY(icon->transform(), kRaisedIconY, onClickImageDuration).SetEase(onClickImageEase);
}

void UIButtonController::ManualSelect() {
  CaptureColors();
  engine::ui::ColorBlock colors = button->colors();
  // Only the normal colour changes; the rest of the block goes back as it was read.
  colors.normalColor = colors.selectedColor;
  button->SetColors(colors);
}

void UIButtonController::ManuelClickButton() {
  OnClick();
  ManualSelect();
}

void UIButtonController::Idle() {
  CaptureColors();
  engine::ui::ColorBlock colors = button->colors();
  // Taken from the captured value, since the button's own normal colour may now be the selected
  // one.
  colors.normalColor = idleColor;
  button->SetColors(colors);
  engine::TweenManager& tweens = engine::Tweens(*this);
  tweens.CompleteAll(transform(), false);
  tweens.Scale(text->transform(), {0, 0, 0}, idleTextDuration).SetEase(idleTextEase);
  tweens.LocalMoveY(icon->transform(), 0, idleImageDuration).SetEase(idleImageEase);
}

}  // namespace game
