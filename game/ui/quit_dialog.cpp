/*
 * Switches the confirmation panel and reports to onOpenChange only when its state flips, so a
 * repeated Open or Close does nothing.
 */
#include "game/ui/quit_dialog.hpp"

#include "game/common/app_quit.hpp"

namespace game {

void QuitDialog::Open() {
  if (!panel || panel->activeSelf()) return;
  panel->SetActive(true);
  if (onOpenChange) onOpenChange(true);
}

void QuitDialog::Close() {
  if (!panel || !panel->activeSelf()) return;
  panel->SetActive(false);
  if (onOpenChange) onOpenChange(false);
}

void QuitDialog::Quit() {
  Close();
  QuitGame();
}

}  // namespace game
