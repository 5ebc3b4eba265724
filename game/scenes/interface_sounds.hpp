// The interface's sounds: a press of any button, the end screens as they open, a rank gained in
// the climb. All go through the one sound player, so the sound setting mutes them.
#pragma once

namespace engine::ui {
class UiSystem;
}

namespace game {

class ScreenOwner;

inline constexpr const char* kButtonSound = "Button";
inline constexpr const char* kSuccessSound = "Success";
inline constexpr const char* kFailSound = "Fail";
inline constexpr const char* kRankSound = "Rank";

/// "Button" after every press of a button or toggle, wherever it is: the interface's one click route.
void PlayButtonSounds(engine::ui::UiSystem& ui);
/// "Success" and "Fail" as those screens open; showing the open screen again is no new opening.
void PlayEndScreenSounds(ScreenOwner& screens);
/// Plays "Rank" (for the climb's rows, one rank at a time).
void PlayRankSound();

}  // namespace game
