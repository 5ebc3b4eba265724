// The palette of the screens (the board's colours are in the level look).
#pragma once

#include "engine/core/math.hpp"

namespace game::palette {

inline const engine::Color kInk = engine::Color::White();
inline const engine::Color kSoftInk{0.80f, 0.84f, 0.95f, 1};
// The same white as kInk at 45 percent opacity, so its look depends on what lies behind, unlike
// the opaque kSoftInk.
inline const engine::Color kFaintInk{1, 1, 1, 0.45f};
inline const engine::Color kShade{0.06f, 0.07f, 0.12f, 0.88f};
inline const engine::Color kCard = engine::ColorFromHex("#262C44");
inline const engine::Color kCardDeep = engine::ColorFromHex("#1B2034");
inline const engine::Color kCardRaised = engine::ColorFromHex("#343C5C");
inline const engine::Color kGold = engine::ColorFromHex("#FFD166");
inline const engine::Color kCoral = engine::ColorFromHex("#FF8A5B");
inline const engine::Color kMint = engine::ColorFromHex("#5CCB8F");
inline const engine::Color kSky = engine::ColorFromHex("#4FA3D9");
inline const engine::Color kRose = engine::ColorFromHex("#FF8A7A");
inline const engine::Color kBombRed = engine::ColorFromHex("#EF476F");

}  // namespace game::palette
