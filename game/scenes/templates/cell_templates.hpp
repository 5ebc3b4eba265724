// The authored templates of the board: cells of the three styles, back covers, level base, bomb marker and
// bomb blast.
#pragma once

#include <memory>

#include "engine/core/scene.hpp"
#include "game/scenes/content/game_content.hpp"

namespace game {

/// Height of a cell's top face above its origin (cells are 0.5 thick).
inline constexpr float kCellTopHeight = 0.25f;

/// How a cell's clue number is drawn: the raster's pixel size and the world units per raster
/// pixel (the text is centred on the face's centre). A triangle's number is small enough that
/// every number it can show ("-3" to "3"; "0", the satisfied one, while it pulses) stays on its
/// top (see InkFitsTriangle).
struct ClueTextSize {
  int fontSize = 72;
  float characterSize = 0.8f;
};
ClueTextSize ClueTextOf(int style);

/// A cell of style 3, 4 or 6, laid out by child index as Block expects (placeholder mesh, body,
/// solution mark, clue layer, back panel); it sits with its top face at y = kCellTopHeight.
engine::Template CellTemplate(int style, std::shared_ptr<const GameContent> content);
/// The back cover shown in place of a cell of a locked part.
engine::Template FlipCoverTemplate(int style, std::shared_ptr<const GameContent> content);
/// A level base: a MaterialHolder with the board parent (tagged "BlockParent") as child 0.
engine::Template LevelBaseTemplate();
/// The marker that floats over a bomb on the first bomb level: child 0 carries its renderer.
engine::Template BombMarkerTemplate(std::shared_ptr<const GameContent> content);
/// The blast of a bomb that went off: a burst of fire and a puff of smoke, each child a
/// one-shot particle system that plays when made and is left where it went off.
engine::Template BombBlastTemplate();

}  // namespace game
