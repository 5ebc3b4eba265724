/*
 * Picks the back step by testing the flags in order of priority; with a pop-up open and a home
 * button shown, ClosePopup wins.
 */
#include "game/ui/rules/back_step.hpp"

namespace game {

BackStep ChooseBackStep(const BackContext& c) {
  if (c.quitDialogOpen) return BackStep::CloseDialog;
  if (c.fieldFocused) return BackStep::EndEdit;
  if (c.popupOpen) return BackStep::ClosePopup;
  if (c.backButtonShown) return BackStep::PressBack;
  return c.canQuit ? BackStep::AskQuit : BackStep::None;
}

}  // namespace game
