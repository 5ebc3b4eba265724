// The fail screen: the reason, RestartButton and the way back to the menu.
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/levels/m_level.hpp"
#include "game/scenes/kit/interface_palette.hpp"
#include "game/scenes/screens/screen_builders.hpp"
#include "game/ui/screen_owner.hpp"

namespace game {

void BuildFailScreen(InterfaceBuild& b) {
  using namespace palette;
  Scene& s = b.scene;
  M_Level& level = b.level;
  Transform& canvas = b.canvas;
  engine::Ref<M_Level> lv = level.ref<M_Level>();
  // Opaque: the thrown board must not show through the card's screen half cut.
  auto& fail = UiPanel(s, canvas, "FailScreen", Placement::Fill(), kNightRose);
  auto& card = UiCard(s, fail.transform(), "Card", Centre({0, 60}, {880, 760}), kCard, kCardRadius);
  Transform& c = card.transform();
  auto& badge = UiPicture(s, c, "Badge", Centre({0, 200}, {170, 170}), kBombRed, art::Disc());
  UiPicture(s, badge.transform(), "Cross", Centre({0, 0}, {96, 96}), kInk, IconSprite(Icon::Cross));
  UiLabel(s, c, "Failed", Centre({0, 50}, {800, 80}), "LEVEL FAILED", kTypeLabel, kSoftInk, TextAlign::Center, true);
  auto& reason = UiLabel(s, c, "FailInfoText", Centre({0, -60}, {800, 150}), "So close!", kTypeTitle, kRose,
                         TextAlign::Center, true);
  UiFaceButton(s, c, "RestartButton", Centre({0, -250}, {kButtonWidth, kButtonHeight}), "TRY AGAIN", kCoral,
               IconSprite(Icon::Restart), [lv] {
                 if (lv) lv->restartButton();
               });
  // Where the play HUD has its home button: a lost level need not be played again at once.
  BuildHomeButton(b, fail.transform(), "FailHomeButton").SetActive(true);
  fail.gameObject().SetActive(false);
  b.screens.AddScreen(Screen::Fail, fail.gameObject().ref());
  level.widgets().FailInfoText = reason.ref<engine::ui::Text>();
}

}  // namespace game
