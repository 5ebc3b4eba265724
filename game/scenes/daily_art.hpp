// Pictures of the daily panel and the calendar: white icons that images tint, and the play face.
#pragma once

#include "game/scenes/interface_art.hpp"

namespace game::daily_art {

enum class Icon { Calendar, Lock, ChevronLeft, ChevronRight, Today };

/// White on transparent, 128 units square.
art::SpritePtr IconSprite(Icon icon);

/// The daily play button's face of this size in its own green (tinted white when open, grey
/// when the offer is taken, so that the two looks are the face's colours scaled).
art::SpritePtr PlayFace(engine::Vec2 size);

/// A flat panel of this size with only its top corners rounded (the band of a calendar page).
art::SpritePtr TopRoundedPanel(engine::Vec2 size, float radius);

}  // namespace game::daily_art
