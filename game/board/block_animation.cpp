// Block: turning over, lifting, and hiding behind or revealing from a back cover.
#include "game/board/block.hpp"

namespace game {

void Block::EndGameFlip() { Flipped = true; }

void Block::EndGameMovement() {}

engine::Routine Block::ReadyToUnlockLevel(bool ready) {
  if (ready) isGameStart = true;
  co_return;
}

}  // namespace game
