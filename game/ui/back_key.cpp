/*
 * Turns a press of Escape into one step back. Update gathers the state of the dialog, the
 * interface and the screen owner into a BackContext, ChooseBackStep picks the step, and the switch
 * carries it out.
 */
#include "game/ui/back_key.hpp"

#include "engine/core/services.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/common/app_quit.hpp"
#include "game/ui/quit_dialog.hpp"
#include "game/ui/rules/back_step.hpp"
#include "game/ui/screen_owner.hpp"

namespace game {

void BackKey::Update() {
  if (!services().input.GetKeyDown(engine::Key::Escape)) return;
  engine::ui::UiSystem& ui = services().ui;
  QuitDialog* dialog = quitDialog.Get();
  ScreenOwner* owner = screens.Get();
  BackContext c;
  c.quitDialogOpen = dialog && dialog->isOpen();
  c.fieldFocused = ui.wantsTextInput();
  c.popupOpen = owner && !owner->openPopup().empty();
  c.backButtonShown = backShown && backShown();
  c.canQuit = dialog && CanQuit();
  // The cases below use dialog and owner without a null check: CloseDialog and AskQuit are chosen
  // only when a dialog exists, ClosePopup only when an owner does, because their flags above
  // require it.
  switch (ChooseBackStep(c)) {
    case BackStep::None:
      return;
    case BackStep::CloseDialog:
      dialog->Close();
      return;
    case BackStep::EndEdit:
      ui.SetSelected(nullptr);  // deselecting ends the edit
      return;
    case BackStep::ClosePopup:
      owner->ClosePopup();
      return;
    case BackStep::PressBack:
      if (back) back();
      return;
    case BackStep::AskQuit:
      dialog->Open();
      return;
  }
}

}  // namespace game
