// The hands of the stack tutorial: pictures that point at the stack pieces in turn.
#pragma once

#include <memory>

#include "engine/core/scene.hpp"
#include "game/scenes/content/game_content.hpp"

namespace game {

/// The tutorial object built by `base` with M_Tut and its hands added: one hand per piece, for
/// up to three pieces, each kept over its piece on the screen.
engine::Template WithStackHands(engine::Template base, std::shared_ptr<const GameContent> content);

}  // namespace game
