// The menu: a shaded backdrop over the board, its pages (one visible at a time) and its pop-ups.
#include "game/scenes/screen_builders.hpp"

#include "engine/ui/image.hpp"
#include "game/scenes/daily_parts.hpp"
#include "game/scenes/interface_kit.hpp"
#include "game/scenes/interface_palette.hpp"
#include "game/ui/screen_owner.hpp"

namespace game {

void BuildMenuScreen(InterfaceBuild& b) {
  auto& menu = UiPanel(b.scene, b.canvas, "MenuCanvas", Placement::Fill(), palette::kShade);
  // Pages first, pop-ups after: a pop-up draws over the page and takes the pointer first.
  engine::GameObject& pages = UiNode(b.scene, menu.transform(), "MenuPages", Placement::Fill());
  engine::GameObject& popups = UiNode(b.scene, menu.transform(), "MenuPopups", Placement::Fill());
  b.menuPages = &pages.transform();
  b.popups = &popups.transform();
  b.screens.AddScreen(Screen::Menu, menu.gameObject().ref());
  BuildDailyControllers(b);
}

}  // namespace game
