#include "game/ui/quit_dialog.hpp"

#include "game/common/app_quit.hpp"

namespace game {

void QuitDialog::Open() {
  if (panel) panel->SetActive(true);
}

void QuitDialog::Close() {
  if (panel) panel->SetActive(false);
}

void QuitDialog::Quit() {
  Close();
  QuitGame();
}

}  // namespace game
