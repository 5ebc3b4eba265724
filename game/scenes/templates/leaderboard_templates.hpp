// The leaderboard row templates: a rival or the player, with a score or without.
#pragma once

#include "engine/core/math.hpp"
#include "engine/core/scene.hpp"

namespace game {

/// The row's size in canvas units (the animated view and the standings use the same rows).
inline constexpr engine::Vec2 kLeaderboardRowSize{900, 108};

/// Who a row is made for. The climb's rows take every look in turn; a fixed row of the standings
/// never lights up, and only the player's shows the player frame (and never the rival outline),
/// so those rows are made without the parts they can never show.
enum class RowUse { Climb, StandingsRival, StandingsPlayer };

/// A fresh row: a LeaderboardPlayerSlot on a rectangle anchored at the top centre of its parent,
/// pivot in its middle (so it grows about its centre). Children in drawing order: the validation
/// glow, background, player frame, rival outline, rank badge with its number, medal, medal label,
/// flag, name, score (or, without a score, a hidden score that keeps the value for the saved
/// standings), then the validation rim and stars; the parts `use` never shows are left out.
engine::Template LeaderboardRowTemplate(bool withScore, RowUse use = RowUse::Climb);

}  // namespace game
