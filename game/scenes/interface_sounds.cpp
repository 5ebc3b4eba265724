/*
 * Routes interface events to the one sound player: button clicks through the UI system's listener,
 * end screens through a screen-change listener that remembers the last screen.
 */
#include "game/scenes/interface_sounds.hpp"

#include <memory>

#include "engine/ui/ui_system.hpp"
#include "game/common/my_sound_system.hpp"
#include "game/ui/screen_owner.hpp"

namespace game {

void PlayButtonSounds(engine::ui::UiSystem& ui) {
  ui.SetButtonClickListener([] { MySoundSystem::PlaySound(kButtonSound); });
}

void PlayEndScreenSounds(ScreenOwner& screens) {
  // Shared: the owner calls a copy of each listener.
  auto last = std::make_shared<Screen>(screens.current());
  screens.OnChange([last](Screen shown) {
    // The comparison must come before the overwrite. The memory starts at the screen current on
    // registration, so a first notice of that same screen stays silent.
    const bool opening = shown != *last;
    *last = shown;
    if (!opening) return;
    if (shown == Screen::Success) MySoundSystem::PlaySound(kSuccessSound);
    if (shown == Screen::Fail) MySoundSystem::PlaySound(kFailSound);
  });
}

void PlayRankSound() { MySoundSystem::PlaySound(kRankSound); }

}  // namespace game
