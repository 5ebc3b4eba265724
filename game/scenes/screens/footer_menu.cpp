// The footer is a bar along the bottom of the menu with two tabs. A selected tab raises its
// bubble half out of the bar and shows its label; the page toggles show the matching page
// through the screen owner.
#include "game/scenes/screens/footer_menu.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_particles.hpp"
#include "game/scenes/content/interface_art.hpp"
#include "game/scenes/kit/interface_kit.hpp"
#include "game/scenes/kit/interface_palette.hpp"
#include "game/ui/footer_manager.hpp"
#include "game/ui/screen_owner.hpp"
#include "game/ui/ui_button_controller.hpp"
#include "game/ui/ui_footer_controller.hpp"
#include "game/ui/ui_menu_controller.hpp"

namespace game {
namespace {

using namespace palette;

constexpr float kBubbleSize = 132;
constexpr float kGlyphSize = 70;
constexpr float kSocketY = -25;
constexpr float kLandscapeTabWidth = 900;
constexpr int kToggles = 3;  // 0 is kept free; 1 the home page, 2 the leaderboard page

struct Tab {
  UIButtonController* controller = nullptr;
  engine::ui::Button* button = nullptr;
  engine::ui::Image* glyph = nullptr;
  engine::ui::Text* label = nullptr;
};

/// Gold motes that drift up from behind the raised home bubble and fade, drawn on the bar in
/// the canvas's order (over the bar, under the bubble).
engine::render::ParticleSystem& BuildSparkles(engine::Scene& s, Transform& area) {
  GameObject& o = UiNode(s, area, "FooterParticle", Centre({0, UIButtonController::kRaisedIconY}, {0, 0}));
  auto& ps = o.AddComponent<engine::render::ParticleSystem>();
  ps.shape = engine::render::ParticleShape::Sphere;
  ps.radius = kBubbleSize * 0.45f;
  ps.startSpeed = {12, 40};
  ps.startLifetime = {1.2f, 2.0f};
  ps.startSize = {32, 56};
  ps.startColor = kGold;
  ps.startColor2 = Faded(kInk, 0.9f);
  ps.gravityModifier = -6;  // canvas units: a slow lift
  ps.rateOverTime = 9;
  ps.maxParticles = 32;
  ps.endSizeFactor = 0.35f;
  ps.endColorFactor = {1, 1, 1, 0};
  o.AddComponent<engine::ui::UiParticles>();
  return ps;
}

/// A tab over its half of the bar: an invisible hit area whose button tints the bubble.
Tab BuildTab(engine::Scene& s, Transform& bar, const std::string& name, float left, bool activateOnStart,
             engine::render::ParticleSystem** sparkles = nullptr) {
  auto& area = UiPanel(s, bar, name, {{left, 0}, {left + 0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, Color{1, 1, 1, 0});
  auto& button = area.gameObject().AddComponent<engine::ui::Button>();
  // The bubble rests a little under the bar's middle, so that raised it stays clear of the
  // controls at the bottom of the pages.
  Transform& socket = UiNode(s, area.transform(), "Socket", Centre({0, kSocketY}, {0, 0})).transform();
  if (sparkles) *sparkles = &BuildSparkles(s, socket);
  auto& bubble = UiPicture(s, socket, "Icon", Centre({0, 0}, {kBubbleSize, kBubbleSize}), kInk, art::Disc());
  auto& glyph = UiPicture(s, bubble.transform(), "Glyph", Centre({0, 0}, {kGlyphSize, kGlyphSize}), kInk, nullptr);
  auto& label = UiLabel(s, area.transform(), "Label", Centre({0, -64}, {520, 50}), "", kTypeSmall, kInk,
                        engine::render::TextAlign::Center, true);
  label.transform().SetLocalScale({0, 0, 0});
  button.SetTargetGraphic(&bubble);
  engine::ui::ColorBlock colors;
  colors.normalColor = kCardRaised;
  colors.highlightedColor = kCoralLight;  // a preview of the selection
  colors.pressedColor = kCoralDeep;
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

void BuildFooterMenu(InterfaceBuild& b, Transform& menu) {
  engine::Scene& s = b.scene;
  const GameContent& c = b.content;
  // The page switches: never drawn, only switched by the footer; each shows its page through
  // the screen owner.
  engine::Ref<ScreenOwner> screens = b.screens.ref<ScreenOwner>();
  const char* pageOf[kToggles] = {nullptr, kHomePageName, kLeaderboardPageName};
  std::vector<engine::ui::Toggle*> toggles;
  for (int i = 0; i < kToggles; ++i) {
    GameObject& o = UiNode(s, menu, "PageToggle" + std::to_string(i), Centre({0, 0}, {0, 0}));
    auto& t = o.AddComponent<engine::ui::Toggle>();
    t.SetIsOnWithoutNotify(i == UIFooterController::kHomePage);
    if (const char* page = pageOf[i])
      t.onValueChanged.AddListener([screens, page](bool on) {
        if (on && screens) screens->ShowMenuPage(page);
      });
    toggles.push_back(&t);
  }

  auto& bar = UiPanel(s, menu, "Footer", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kFooterHeight}}, kCardDeep);
  UiPicture(s, bar.transform(), "Edge", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 3}}, Color{1, 1, 1, 0.08f}, nullptr);
  engine::render::ParticleSystem* sparkles = nullptr;
  const Tab home = BuildTab(s, bar.transform(), "HomeTab", 0, true, &sparkles);
  const Tab leaderboard = BuildTab(s, bar.transform(), "LeaderboardTab", 0.5f, false);
  // Landscape: the tabs under the pages' two columns, not at the window's quarters.
  const auto column = [](float x) -> Placement {
    return {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {x, 0}, {kLandscapeTabWidth, 0}};
  };
  UiOrient(b.orientation, home.controller->gameObject(), column(-kLandscapeColumnX));
  UiOrient(b.orientation, leaderboard.controller->gameObject(), column(kLandscapeColumnX));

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
  footer.particle = sparkles->ref<engine::render::ParticleSystem>();
  footer.footer = bar.gameObject().ref();

  menu.gameObject().AddComponent<UIMenuController>().footer = bar.gameObject().ref();
}

}  // namespace game
