/*
 * A listener added in Awake passes toggle changes to Show, which sets alpha, interaction and
 * raycast blocking together on the CanvasGroup.
 */
#include "game/ui/toggle_page.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/toggle.hpp"

namespace game {

void TogglePage::Awake() {
  if (!toggle) return;
  engine::Ref<TogglePage> self = ref<TogglePage>();
  toggle->onValueChanged.AddListener([self](bool on) {
    if (self) self->Show(on);
  });
  // The listener hears later changes; the state the toggle already has is applied here.
  Show(toggle->isOn());
}

void TogglePage::Show(bool on) {
  shown_ = on;
  if (auto* group = gameObject().GetComponent<engine::ui::CanvasGroup>()) {
    group->SetAlpha(on ? 1.0f : 0.0f);
    group->SetInteractable(on);
    group->SetBlocksRaycasts(on);
  }
}

}  // namespace game
