/*
 * Relays the canvas's orientation to the registered layouts, only when it changes.
 */
#include "game/ui/orientation_switch.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_walk.hpp"

namespace game {

void OrientationSwitch::OnChange(std::function<void(bool)> listener) {
  // A listener added late is told the known orientation at once, as Update would stay silent until
  // the next turn.
  if (landscape_) listener(*landscape_);
  listeners_.push_back(std::move(listener));
}

void OrientationSwitch::Update() {
  const engine::ui::Canvas* canvas = engine::ui::RootCanvasOf(gameObject());
  if (!canvas) return;
  const bool wide = IsLandscape(canvas->size());
  // An empty landscape_ equals neither value, so the first canvas seen is relayed.
  if (landscape_ == wide) return;
  landscape_ = wide;
  for (const auto& listener : listeners_) listener(wide);
}

}  // namespace game
