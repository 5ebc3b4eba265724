// The game scene's interface: menu, level text, home button, daily timer, move bar, end screens.
#pragma once

#include <memory>

#include "engine/core/scene.hpp"
#include "game/scenes/content/game_content.hpp"

namespace game {

class M_Level;
class M_Input;
class ScreenOwner;

/// Builds the screen canvas with its screen owner and hands the parts to the level and board
/// controllers. Button objects are named for scripts: "PlayButton", "HomeButton", "NextButton",
/// "RestartButton", "TestLevelButton" (with the field "TestLevelField").
ScreenOwner& BuildGameInterface(engine::Scene& scene, const GameContent& content, M_Level& level, M_Input& input);

}  // namespace game
