// JsonLevelManager: the stack pieces and stack-fill records of a stack level.
#include "game/levels/json_level_manager.hpp"

namespace game {

void JsonLevelManager::MakeStackPieces(const LevelType&) {}

void JsonLevelManager::AddStackFillRecord(engine::GameObject&) {}

}  // namespace game
