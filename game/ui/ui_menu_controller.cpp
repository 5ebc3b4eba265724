/*
 * Start opens the menu the first time and OnEnable on later showings, both through OpenMainMenu,
 * which replays the footer's home click.
 */
#include "game/ui/ui_menu_controller.hpp"

#include "game/ui/ui_footer_controller.hpp"

namespace game {

void UIMenuController::Start() {
  if (footer) footer->SetActive(true);
  if (engine::Ref<UIFooterController> f = UIFooterController::Instance()) f->gameObject().SetActive(true);
  OpenMainMenu();
  started_ = true;
}

void UIMenuController::OnEnable() {
  // started_ is still false before Start has finished, so an earlier enable does not open the
  // menu.
  if (started_) OpenMainMenu();
}

void UIMenuController::OpenMainMenu() {
  engine::Ref<UIFooterController> f = UIFooterController::Instance();
  if (!f) return;
  f->HomeClick();
  if (f->footer) f->footer->SetActive(true);
}

}  // namespace game
