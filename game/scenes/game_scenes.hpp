// The game's scenes: 0 the bootstrap, 1 the game scene that is built afresh for every level.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/scene.hpp"
#include "game/scenes/content/game_content.hpp"

namespace engine {
class ResourceFolder;
}

namespace game {

inline constexpr int kBootstrapScene = 0;

/// Loads the configuration (throws, naming the file and member, when it is broken) and registers
/// both scenes with the scene. Load scene 0 to start the game.
void RegisterScenes(engine::Scene& scene, const engine::ResourceFolder& resources);

/// The templates the game scene hands its builders that hold nothing of a level: pure functions
/// of the content, made once when the scenes are registered and shared by every load (each copy
/// shares one template). The bomb marker's template is not among them: its markers pulse one
/// material of their own, which goes with the level.
struct GameTemplates {
  std::array<engine::Template, 3> cells;       // by style: 3, 4, 6
  std::array<engine::Template, 3> flipCovers;  // by style: 3, 4, 6
  engine::Template levelBase, stackPiece, bombBlast;
  std::vector<engine::Template> tutorialObjects;
};
GameTemplates MakeGameTemplates(std::shared_ptr<const GameContent> content);

void BuildBootstrapScene(engine::Scene& scene, std::shared_ptr<const GameContent> content);
void BuildGameScene(engine::Scene& scene, std::shared_ptr<const GameContent> content, const GameTemplates& templates);

}  // namespace game
