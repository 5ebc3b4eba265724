// The menu's footer: the tab bar along the bottom of the menu and the page toggles behind it.
#pragma once

#include "game/scenes/screens/screen_builders.hpp"

namespace game {

/// Builds on `menu`: the page toggles (each shows its page through the screen owner), the
/// footer with the tabs "HomeTab" and "LeaderboardTab", and the controller that opens the menu
/// on the home tab. The pages themselves are built by their own builders.
void BuildFooterMenu(InterfaceBuild& b, engine::Transform& menu);

}  // namespace game
