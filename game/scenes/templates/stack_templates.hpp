// The authored templates of stack play: the stack piece, its segment, and the drag plane.
#pragma once

#include <memory>

#include "engine/core/scene.hpp"
#include "game/scenes/content/game_content.hpp"

namespace game {

/// A piece laid out as M_Stack expects: child 0 the segment layer with the number text, child 1
/// the body scaled to the units held, holding the touch collider (tagged "StackObject").
engine::Template StackPieceTemplate(std::shared_ptr<const GameContent> content);
/// One unit of a piece: a hexagon slab whose top sits just under the next unit's number height,
/// with its line (child 0) and two half connectors (children 1, 2), all hidden at first.
engine::Template StackSegmentTemplate(std::shared_ptr<const GameContent> content);
/// The horizontal plane the drag of a piece is measured on, on the drag-plane layer.
engine::GameObject& BuildDragPlane(engine::Scene& s);

}  // namespace game
