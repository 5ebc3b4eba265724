#include "game/scenes/screens/quit_confirmation.hpp"

#include <memory>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/board/m_input.hpp"
#include "game/levels/m_level.hpp"
#include "game/scenes/kit/interface_palette.hpp"
#include "game/ui/back_key.hpp"
#include "game/ui/quit_dialog.hpp"
#include "game/ui/screen_owner.hpp"

namespace game {

using namespace palette;

void BuildQuitConfirmation(Scene& s, M_Level& level, M_Input& board, ScreenOwner& screens) {
  GameObject& root = s.CreateObject("QuitDialog");
  root.AddComponent<engine::ui::RectTransform>();
  // Over the settings button (5), under the hand that follows the pointer (100).
  root.AddComponent<engine::ui::Canvas>().SetSortingOrder(50);
  auto& dialog = root.AddComponent<QuitDialog>();
  engine::Ref<QuitDialog> self = dialog.ref<QuitDialog>();
  const auto stay = [self] {
    if (self) self->Close();
  };

  // The backdrop takes every press that misses the card: nothing beneath it is touched.
  auto& backdrop = UiButton(s, root.transform(), "QuitBackdrop", Placement::Fill(), "",
                            Color{0.03f, 0.04f, 0.08f, 0.78f}, nullptr, stay);
  Transform& b = backdrop.transform();
  auto& card = UiCard(s, b, "QuitCard", Centre({0, 0}, {820, 560}), kCard, kCardRadius);
  card.SetRaycastTarget(true);  // a press on the card beside the buttons stays on the card
  Transform& c = card.transform();
  UiLabel(s, c, "QuitTitle", Centre({0, 170}, {740, 80}), "QUIT THE GAME?", kTypeHeading, kInk, TextAlign::Center,
          true);
  UiLabel(s, c, "QuitInfo", Centre({0, 70}, {740, 60}), "Escape again to stay.", kTypeBody, kSoftInk,
          TextAlign::Center);
  const Vec2 button{340, kButtonHeight};
  UiFaceButton(s, c, "QuitNoButton", Centre({-185, -130}, button), "STAY", kMint, IconSprite(Icon::Play), stay);
  UiFaceButton(s, c, "QuitYesButton", Centre({185, -130}, button), "QUIT", kCoral, IconSprite(Icon::Cross), [self] {
    if (self) self->Quit();
  });
  dialog.panel = backdrop.gameObject().ref();
  backdrop.gameObject().SetActive(false);
  // The board would take a press on the backdrop as a touch: its input is held while the dialog
  // is open, and given back to play that is still shown.
  engine::Ref<M_Input> in = board.ref<M_Input>();
  engine::Ref<ScreenOwner> shown = screens.ref<ScreenOwner>();
  auto held = std::make_shared<bool>(false);
  dialog.onOpenChange = [in, shown, held](bool open) {
    if (!in) return;
    if (open) {
      *held = in->IsGameStart;
      in->IsGameStart = false;
    } else if (*held) {
      *held = false;
      if (shown && shown->Showing(Screen::Play)) in->IsGameStart = true;
    }
  };

  auto& key = root.AddComponent<BackKey>();
  key.screens = screens.ref<ScreenOwner>();
  key.quitDialog = self;
  engine::Ref<M_Level> lv = level.ref<M_Level>();
  engine::Ref<ScreenOwner> owner = screens.ref<ScreenOwner>();
  // The play header's home button shows only where the menu may be opened; the fail screen
  // always has its own. Both do the same.
  key.backShown = [lv, owner] {
    if (!lv || !owner) return false;
    if (owner->Showing(Screen::Fail)) return true;
    const engine::Ref<GameObject>& home = lv->widgets().HomeButton;
    return owner->Showing(Screen::Play) && home && home->activeInHierarchy();
  };
  key.back = [lv] {
    if (lv) lv->HomeButtonFunc();
  };
}

}  // namespace game
