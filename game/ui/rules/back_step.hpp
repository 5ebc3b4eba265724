// What the back key (Escape on a desktop) does where the player stands.
#pragma once

namespace game {

enum class BackStep {
  None,         // nothing to go back from, and the game cannot quit itself here
  CloseDialog,  // the quit confirmation is open: stay in the game
  EndEdit,      // a text field takes typing: the edit ends, the text stays
  ClosePopup,   // a pop-up over the menu closes
  PressBack,    // the way back the screen shows (its home button): play and the fail screen to the menu
  AskQuit,      // the last step back: ask whether to quit
};

struct BackContext {
  bool quitDialogOpen = false;
  bool fieldFocused = false;
  bool popupOpen = false;
  bool backButtonShown = false;  // the visible screen shows its home button
  bool canQuit = false;
};

/// The innermost thing open goes first: the confirmation, then an edit, a pop-up, the screen.
BackStep ChooseBackStep(const BackContext& c);

}  // namespace game
