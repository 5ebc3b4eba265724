// The menu: a shaded backdrop over the board, its pages (one visible at a time) above the footer,
// and its pop-ups over both.
#include "engine/ui/image.hpp"
#include "game/scenes/kit/interface_kit.hpp"
#include "game/scenes/kit/interface_palette.hpp"
#include "game/scenes/screens/daily_parts.hpp"
#include "game/scenes/screens/footer_menu.hpp"
#include "game/scenes/screens/screen_builders.hpp"
#include "game/ui/screen_owner.hpp"

namespace game {

void BuildMenuScreen(InterfaceBuild& b) {
  using palette::kShade;
  // Nearly opaque: the path reads over a calm background, the board only a hint behind it.
  auto& menu = UiPanel(b.scene, b.canvas, "MenuCanvas", Placement::Fill(), {kShade.r, kShade.g, kShade.b, 0.96f});
  // Pages first, the footer, then pop-ups: a pop-up draws over both and takes the pointer first.
  const float footer = palette::kFooterHeight;
  engine::GameObject& pages =
      UiNode(b.scene, menu.transform(), "MenuPages", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, footer / 2}, {0, -footer}});
  BuildFooterMenu(b, menu.transform());
  engine::GameObject& popups = UiNode(b.scene, menu.transform(), "MenuPopups", Placement::Fill());
  b.menuPages = &pages.transform();
  b.popups = &popups.transform();
  b.screens.AddScreen(Screen::Menu, menu.gameObject().ref());
  BuildDailyControllers(b);
}

}  // namespace game
