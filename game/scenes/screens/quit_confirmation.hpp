// The confirmation before the game quits, and the back key that leads to it.
#pragma once

#include "engine/core/scene.hpp"

namespace game {

class M_Input;
class M_Level;
class ScreenOwner;

/// "QuitDialog": a canvas of its own above every screen and the settings button, holding the
/// dimmed backdrop ("QuitBackdrop", a tap on it stays) and the card with "QuitNoButton" (stay)
/// and "QuitYesButton" (quit), closed; and the back key, Escape, which steps back from the
/// screen shown (ChooseBackStep): play and the fail screen through their home button, then this.
/// Open over play, it holds the board's input, as the menu does.
void BuildQuitConfirmation(engine::Scene& s, M_Level& level, M_Input& board, ScreenOwner& screens);

}  // namespace game
