// The game scene's interface: the screens in the order they lie on the canvas (later ones over
// earlier ones), the menu's pages and its pop-ups.
#include "game/scenes/screens/game_interface.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/board/m_input.hpp"
#include "game/daily/daily_challenge.hpp"
#include "game/levels/m_level.hpp"
#include "game/scenes/interface_sounds.hpp"
#include "game/scenes/kit/interface_kit.hpp"
#include "game/scenes/screens/screen_builders.hpp"
#include "game/ui/menu_page.hpp"
#include "game/ui/orientation_switch.hpp"
#include "game/ui/screen_owner.hpp"

namespace game {
namespace {

// Add a screen: its builder here. The play HUD comes first, under every other screen.
constexpr ScreenBuilder kScreens[] = {BuildPlayHud, BuildMenuScreen, BuildSuccessScreen, BuildFailScreen};

struct NamedPage {
  const char* name;
  PageBuilder build;
};
// Add a menu page: its builder here (the first is the home page). Pop-ups over the menu follow.
constexpr NamedPage kMenuPages[] = {{kHomePageName, BuildHomePage}, {kLeaderboardPageName, BuildStandingsPage}};
constexpr NamedPage kMenuPopups[] = {{DailyChallenge::kPopUpName, BuildDailyPopUp},
                                     {kCalendarPopUp, BuildCalendarPopUp}};

/// The play HUD's objects lie on the canvas before the menu's root. Under the menu they are not
/// drawn: through its nearly opaque backdrop the paused level's header read as a ghost behind the
/// menu's title. (The board keeps showing faintly, the HUD does not.)
void VeilHudUnderMenu(engine::Transform& canvas, ScreenOwner& screens) {
  const engine::Ref<engine::GameObject> menu = screens.Root(Screen::Menu);
  std::vector<engine::Ref<engine::ui::CanvasGroup>> veils;
  for (engine::Transform* child : canvas.children()) {
    if (menu && &child->gameObject() == menu.Get()) break;
    engine::GameObject& o = child->gameObject();
    if (o.GetComponent<engine::ui::CanvasGroup>()) continue;  // a group of its own: left as it is
    veils.push_back(o.AddComponent<engine::ui::CanvasGroup>().ref<engine::ui::CanvasGroup>());
  }
  screens.OnChange([veils](Screen shown) {
    for (const auto& v : veils)
      if (v) v->SetAlpha(shown == Screen::Menu ? 0.0f : 1.0f);
  });
}

}  // namespace

ScreenOwner& BuildGameInterface(engine::Scene& s, const GameContent& c, M_Level& level, M_Input& input) {
  engine::GameObject& root = s.CreateObject("Canvas");
  root.AddComponent<engine::ui::RectTransform>();
  root.AddComponent<engine::ui::Canvas>();
  auto& screens = root.AddComponent<ScreenOwner>();
  auto& orientation = root.AddComponent<OrientationSwitch>();
  InterfaceBuild b{s, root.transform(), c, level, input, screens, orientation};
  for (const ScreenBuilder build : kScreens) build(b);
  if (!b.menuPages || !b.popups) throw std::logic_error("the menu builder made no page or pop-up root");
  for (const NamedPage& page : kMenuPages) {
    engine::GameObject& pageRoot = UiNode(s, *b.menuPages, page.name, Placement::Fill());
    // A hidden page keeps running (the path's pop, its singletons); it is only not drawn.
    pageRoot.AddComponent<engine::ui::CanvasGroup>();
    engine::Ref<MenuPage> look = pageRoot.AddComponent<MenuPage>().ref<MenuPage>();
    screens.AddMenuPage(page.name, pageRoot.ref(), [look](bool on) {
      if (look) look->Show(on);
    });
    page.build(b, pageRoot.transform());
  }
  for (const NamedPage& popup : kMenuPopups) {
    engine::GameObject& popupRoot = UiNode(s, *b.popups, popup.name, Placement::Fill());
    popup.build(b, popupRoot.transform());
    screens.AddPopup(popup.name, popupRoot.ref());
  }
  VeilHudUnderMenu(root.transform(), screens);
  PlayEndScreenSounds(screens);
  // Board input opens with play and closes with the menu; the end screens leave it as it is
  // (the board is already ended then).
  engine::Ref<M_Input> board = input.ref<M_Input>();
  screens.OnChange([board](Screen shown) {
    if (!board) return;
    if (shown == Screen::Play) board->IsGameStart = true;
    if (shown == Screen::Menu) board->IsGameStart = false;
  });
  level.widgets().Screens = screens.ref<ScreenOwner>();
  return screens;
}

}  // namespace game
