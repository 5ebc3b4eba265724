// Pictures of the daily panel: the play face and the band of the date page.
#pragma once

#include "game/scenes/content/interface_art.hpp"

namespace game::daily_art {

/// The daily play button's face of this size in its own green (tinted white when open, grey
/// when the offer is taken, so that the two looks are the face's colours scaled).
art::SpritePtr PlayFace(engine::Vec2 size);

/// A flat panel of this size with only its top corners rounded (the band of a calendar page).
art::SpritePtr TopRoundedPanel(engine::Vec2 size, float radius);

}  // namespace game::daily_art
