// The game's scenes: 0 the bootstrap, 1 the game scene that is built afresh for every level.
#pragma once

#include <memory>

#include "engine/core/scene.hpp"
#include "game/scenes/game_content.hpp"

namespace engine {
class ResourceFolder;
}

namespace game {

inline constexpr int kBootstrapScene = 0;
inline constexpr int kGameScene = 1;

/// Loads the configuration (throws, naming the file and member, when it is broken) and registers
/// both scenes with the scene. Load scene 0 to start the game.
void RegisterScenes(engine::Scene& scene, const engine::ResourceFolder& resources);

void BuildBootstrapScene(engine::Scene& scene, std::shared_ptr<const GameContent> content);
void BuildGameScene(engine::Scene& scene, std::shared_ptr<const GameContent> content);

}  // namespace game
