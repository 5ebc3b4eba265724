// Ending the run from inside the game: the program says how, where its platform can quit.
#pragma once

#include <functional>

namespace game {

/// Set by the program where a player can quit the game itself (a desktop window, headless play);
/// left unset where that makes no sense (a browser page is closed by the browser). nullptr unsets.
void SetQuitHandler(std::function<void()> handler);
/// A handler is set: the game may offer to quit.
bool CanQuit();
/// Ends the run through the handler; nothing without one.
void QuitGame();

}  // namespace game
