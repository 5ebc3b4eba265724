// What the board tells the level controller and its displays, as the game scene wires it.
#pragma once

#include <memory>

#include "engine/core/ref.hpp"
#include "game/board/board_events.hpp"

namespace game {

class M_Level;

/// Holds the level controller by handle: after it is gone the board's news goes nowhere.
std::shared_ptr<BoardEvents> LevelBoardLink(engine::Ref<M_Level> level);

}  // namespace game
