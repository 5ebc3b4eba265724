// The fail screen: the reason and RestartButton.
#include "game/scenes/screen_builders.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/levels/m_level.hpp"
#include "game/scenes/interface_palette.hpp"
#include "game/ui/screen_owner.hpp"

namespace game {

// Leaves a hidden full-canvas panel registered in b.screens under Screen::Fail, and gives the
// level the reason label so that its text can be changed for each failure.
void BuildFailScreen(InterfaceBuild& b) {
  using namespace palette;
  Scene& s = b.scene;
  M_Level& level = b.level;
  Transform& canvas = b.canvas;
  engine::Ref<M_Level> lv = level.ref<M_Level>();
  // Opaque: the thrown board must not show through the card's screen half cut.
  auto& fail = UiPanel(s, canvas, "FailScreen", Placement::Fill(), Color{0.10f, 0.04f, 0.07f, 1});
  // Children are placed about the card's centre, which lies 60 above the screen's. The card
  // reaches 380 each way vertically, so the badge at 200 spans 115 to 285 and stays inside it.
  auto& card = UiCard(s, fail.transform(), "Card", Centre({0, 60}, {880, 760}), kCard, 64);
  Transform& c = card.transform();
  auto& badge = UiPicture(s, c, "Badge", Centre({0, 200}, {170, 170}), kBombRed, art::Disc());
  UiPicture(s, badge.transform(), "Cross", Centre({0, 0}, {96, 96}), kInk, IconSprite(Icon::Cross));
  UiLabel(s, c, "Failed", Centre({0, 50}, {800, 80}), "LEVEL FAILED", 50, kSoftInk, TextAlign::Center, true);
  auto& reason = UiLabel(s, c, "FailInfoText", Centre({0, -60}, {820, 120}), "So close!", 80, kRose,
                         TextAlign::Center, true);
  UiFaceButton(s, c, "RestartButton", Centre({0, -250}, {580, 180}), "TRY AGAIN", kCoral,
               IconSprite(Icon::Restart), [lv] {
                 // The press comes long after this function has returned, so the reference is
                 // tested first and an empty one makes the press do nothing.
                 if (lv) lv->restartButton();
               });
  fail.gameObject().SetActive(false);
  b.screens.AddScreen(Screen::Fail, fail.gameObject().ref());
  level.FailInfoText = reason.ref<engine::ui::Text>();
}

}  // namespace game
