/*
 * Keeps a list of buttons with their conditions and brings each button in line with them at Start
 * and on every Update.
 */
#include "game/ui/button_gate.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace game {

void ButtonGate::Add(Gated gated) {
  // The opacity is read once, before any greying, so fading always starts from the authored value:
  // an icon at 0.8 goes to 0.28 and back to 0.8, never fading further.
  const float alpha = gated.icon ? gated.icon->color().a : 1.0f;
  entries_.push_back({std::move(gated), alpha});
}

void ButtonGate::Apply() {
  // Only changes are written: an unchanged state must not count as a change of the picture.
  for (const Entry& e : entries_) {
    engine::ui::Button* button = e.gated.button.Get();
    if (!button) continue;
    const bool shown = !e.gated.shown || e.gated.shown();
    if (button->gameObject().activeSelf() != shown) button->gameObject().SetActive(shown);
    // A hidden button's pressable is not asked; it is brought up to date in the same pass that
    // shows the button again.
    if (!shown) continue;
    const bool pressable = !e.gated.pressable || e.gated.pressable();
    if (button->interactable() != pressable) button->SetInteractable(pressable);
    if (engine::ui::Image* icon = e.gated.icon.Get()) {
      engine::Color c = icon->color();
      const float a = pressable ? e.iconAlpha : e.iconAlpha * kGreyedIcon;
      if (c.a != a) {
        c.a = a;
        icon->SetColor(c);
      }
    }
  }
}

}  // namespace game
