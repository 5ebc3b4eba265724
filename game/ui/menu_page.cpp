/*
 * Shows or hides a page through its canvas group, leaving the object active; without a group only
 * shown_ changes.
 */
#include "game/ui/menu_page.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"

namespace game {

void MenuPage::Show(bool on) {
  shown_ = on;
  if (auto* group = gameObject().GetComponent<engine::ui::CanvasGroup>()) {
    group->SetAlpha(on ? 1.0f : 0.0f);
    group->SetInteractable(on);
    group->SetBlocksRaycasts(on);
  }
}

}  // namespace game
