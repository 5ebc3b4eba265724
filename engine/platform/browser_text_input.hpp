// Typing in a web page on a phone: the keyboard opens only for a focused HTML text field, and
// types into it (often with no key events at all). A hidden one stands in for the game's field.
#pragma once

#include <string>

namespace engine {
class Input;
}

namespace engine::platform {

/// The page's stand-in field (#keyboard); nothing when the page has none.
/// From now on what is typed into it, and its Backspace and Enter (a phone keyboard's done key),
/// reach the game as typed text and keys; closing the keyboard counts as leaving the field.
void WatchBrowserTyping();

/// What was typed since the last call, fed to `input` in the order typed: text, then at most
/// one Backspace or Return (the rest waits for the next frames, as each is one key press).
/// True when the player closed the keyboard: the game's field should end its edit.
bool FeedBrowserTyping(Input& input);

/// Once per frame: while `active` the stand-in is focused (the keyboard opens) and holds `text`,
/// the game field's text as its own rules left it; otherwise it is let go.
void ShowBrowserTyping(bool active, const std::string& text);

}  // namespace engine::platform
