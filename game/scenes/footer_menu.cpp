// The footer is a bar along the bottom of the menu with two tabs. A selected tab raises its
// bubble half out of the bar and shows its label; the page toggles show the matching page.
#include "game/scenes/footer_menu.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "game/scenes/home_path.hpp"
#include "game/scenes/interface_art.hpp"
#include "game/scenes/interface_kit.hpp"
#include "game/scenes/palette.hpp"
#include "game/ui/footer_manager.hpp"
#include "game/ui/toggle_page.hpp"
#include "game/ui/ui_button_controller.hpp"
#include "game/ui/ui_footer_controller.hpp"
#include "game/ui/ui_menu_controller.hpp"

namespace game {
namespace {

using engine::Color;
using engine::ColorFromHex;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using namespace palette;

constexpr float kFooterHeight = 210;
constexpr float kBubbleSize = 132;
constexpr float kGlyphSize = 70;
constexpr int kToggles = 3;  // 0 is kept free; 1 the home page, 2 the leaderboard page
// The home page from its bottom: the path's view sits between the play button and the title.
constexpr float kPathBottom = 420;
constexpr float kPathTopMargin = 300;

/// A page over the whole menu above the footer, shown while `toggle` is on.
Transform& BuildPage(engine::Scene& s, Transform& menu, const std::string& name, engine::ui::Toggle& toggle) {
  GameObject& page = UiNode(s, menu, name, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, kFooterHeight / 2}, {0, -kFooterHeight}});
  page.AddComponent<engine::ui::CanvasGroup>();
  page.AddComponent<TogglePage>().toggle = toggle.ref<engine::ui::Toggle>();
  return page.transform();
}

struct Tab {
  UIButtonController* controller = nullptr;
  engine::ui::Button* button = nullptr;
  engine::ui::Image* glyph = nullptr;
  engine::ui::Text* label = nullptr;
};

/// A tab over its half of the bar: an invisible hit area whose button tints the bubble.
Tab BuildTab(engine::Scene& s, Transform& bar, const std::string& name, float left, bool activateOnStart) {
  auto& area = UiPanel(s, bar, name, {{left, 0}, {left + 0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, Color{1, 1, 1, 0});
  auto& button = area.gameObject().AddComponent<engine::ui::Button>();
  auto& bubble = UiPicture(s, area.transform(), "Icon", Placement::Middle({0, 0}, {kBubbleSize, kBubbleSize}), kInk, art::Disc());
  auto& glyph = UiPicture(s, bubble.transform(), "Glyph", Placement::Middle({0, 0}, {kGlyphSize, kGlyphSize}), kInk, nullptr);
  auto& label = UiLabel(s, area.transform(), "Label", Placement::Middle({0, -64}, {520, 50}), "", 34, kInk,
                        engine::render::TextAlign::Center, true);
  label.transform().SetLocalScale({0, 0, 0});
  button.SetTargetGraphic(&bubble);
  engine::ui::ColorBlock colors;
  colors.normalColor = kCardRaised;
  colors.highlightedColor = ColorFromHex("#FFA37F");  // a preview of the selection
  colors.pressedColor = ColorFromHex("#E5784C");
  colors.selectedColor = kCoral;
  colors.fadeDuration = 0.15f;
  button.SetColors(colors);

  auto& controller = area.gameObject().AddComponent<UIButtonController>();
  controller.button = button.ref<engine::ui::Button>();
  controller.icon = bubble.ref<engine::ui::Image>();
  controller.text = label.gameObject().ref();
  controller.activateOnStart = activateOnStart;
  controller.onClickTextDuration = 0.45f;
  controller.onClickImageDuration = 0.5f;
  controller.idleTextDuration = 0.3f;
  controller.idleImageDuration = 0.45f;
  return {&controller, &button, &glyph, &label};
}

}  // namespace

MenuPages BuildFooterMenu(engine::Scene& s, Transform& menu, const GameContent& c) {
  // The page switches: never drawn, only switched by the footer.
  std::vector<engine::ui::Toggle*> toggles;
  for (int i = 0; i < kToggles; ++i) {
    GameObject& o = UiNode(s, menu, "PageToggle" + std::to_string(i), Placement::Middle({0, 0}, {0, 0}));
    auto& t = o.AddComponent<engine::ui::Toggle>();
    t.SetIsOnWithoutNotify(i == UIFooterController::kHomePage);
    toggles.push_back(&t);
  }
  MenuPages pages;
  pages.home = &BuildPage(s, menu, "HomePage", *toggles.at(UIFooterController::kHomePage));
  pages.leaderboard = &BuildPage(s, menu, "LeaderboardPage", *toggles.at(UIFooterController::kLeaderboardPage));
  const float pathHeight = 1920 - kFooterHeight - kPathBottom - kPathTopMargin;
  BuildHomePath(s, *pages.home, Placement::At({0.5f, 0}, {0, kPathBottom + pathHeight / 2}, {1080, pathHeight}), c);

  auto& bar = UiPanel(s, menu, "Footer", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kFooterHeight}}, kCardDeep);
  UiPicture(s, bar.transform(), "Edge", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 3}}, Color{1, 1, 1, 0.08f}, nullptr);
  const Tab home = BuildTab(s, bar.transform(), "HomeTab", 0, true);
  const Tab leaderboard = BuildTab(s, bar.transform(), "LeaderboardTab", 0.5f, false);

  auto& names = bar.gameObject().AddComponent<FooterManager>();
  names.leftImage = home.glyph->ref<engine::ui::Image>();
  names.rightImage = leaderboard.glyph->ref<engine::ui::Image>();
  names.leftText = home.label->ref<engine::ui::Text>();
  names.rightText = leaderboard.label->ref<engine::ui::Text>();
  names.leftImageSprite = c.homeSprite;
  names.rightImageSprite = c.trophySprite;
  names.leftLabel = "HOME";
  names.rightLabel = "LEADERBOARD";

  auto& footer = bar.gameObject().AddComponent<UIFooterController>();
  footer.buttonHome = home.button->ref<engine::ui::Button>();
  footer.buttonLeaderboard = leaderboard.button->ref<engine::ui::Button>();
  footer.homeController = home.controller->ref<UIButtonController>();
  footer.leaderboardController = leaderboard.controller->ref<UIButtonController>();
  for (engine::ui::Toggle* t : toggles) footer.toggles.push_back(t->ref<engine::ui::Toggle>());
  // No particle: particles draw in the world, beneath every canvas, so none can sit on the bar.
  footer.footer = bar.gameObject().ref();

  menu.gameObject().AddComponent<UIMenuController>().footer = bar.gameObject().ref();
  return pages;
}

}  // namespace game
