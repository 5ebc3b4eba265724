// The palette and the common placements of the game scene's screens (the board's colours are in
// the level look).
#pragma once

#include "engine/core/math.hpp"
#include "engine/render/ui_draw_list.hpp"
#include "game/scenes/content/interface_art.hpp"
#include "game/scenes/kit/interface_kit.hpp"

/// A screen builder says `using namespace palette;` and has these names and the palette.
namespace game::palette {

using art::Icon;
using art::IconSprite;
using engine::Color;
using engine::ColorFromHex;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vec2;
using engine::render::TextAlign;

inline const engine::Color kInk = engine::Color::White();
inline const engine::Color kSoftInk{0.80f, 0.84f, 0.95f, 1};
inline const engine::Color kFaintInk{1, 1, 1, 0.45f};
inline const engine::Color kShade{0.06f, 0.07f, 0.12f, 0.88f};
inline const engine::Color kCard = engine::ColorFromHex("#262C44");
inline const engine::Color kCardDeep = engine::ColorFromHex("#1B2034");
inline const engine::Color kCardRaised = engine::ColorFromHex("#343C5C");
inline const engine::Color kGold = engine::ColorFromHex("#FFD166");
inline const engine::Color kCoral = engine::ColorFromHex("#FF8A5B");
inline const engine::Color kCoralLight = engine::ColorFromHex("#FFA37F");  // a control under the pointer
inline const engine::Color kCoralDeep = engine::ColorFromHex("#E5784C");   // a control held down
inline const engine::Color kMint = engine::ColorFromHex("#5CCB8F");
inline const engine::Color kSky = engine::ColorFromHex("#4FA3D9");
inline const engine::Color kRose = engine::ColorFromHex("#FF8A7A");
inline const engine::Color kBombRed = engine::ColorFromHex("#EF476F");
inline const engine::Color kFlame = engine::ColorFromHex("#E8604C");       // hard levels
inline const engine::Color kCardPlayer = engine::ColorFromHex("#3B4A86");  // the player's own row
inline const engine::Color kPlate = engine::ColorFromHex("#3A4160");       // a rank badge, an unreached dot
inline const engine::Color kGlass{1, 1, 1, 0.16f};                         // a round icon button's face
/// The opaque backdrops of the end screens: the lifted or thrown board must not show through.
inline const engine::Color kNight{0.05f, 0.06f, 0.10f, 1};
inline const engine::Color kNightRose{0.10f, 0.04f, 0.07f, 1};
/// The same colour with another opacity (glows, rays, tints).
inline engine::Color Faded(const engine::Color& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// Sizes are canvas units of the 1080 x 1920 reference layout, which the canvas scales to the window.

/// The type scale: every label takes one of these sizes (steps of about 1.2).
inline constexpr float kTypeMicro = 22;     // a medal's name under it in a standings row
inline constexpr float kTypeCaption = 28;   // captions over fields, weekday heads, small print
inline constexpr float kTypeSmall = 32;     // badges, tab labels, legends, notices
inline constexpr float kTypeBody = 38;      // taglines, secondary lines
inline constexpr float kTypeLabel = 44;     // card titles, field text, day numbers
inline constexpr float kTypeHeading = 56;   // headings of pop-ups and pages
inline constexpr float kTypeTitle = 64;     // button captions, the countdown, path numbers
inline constexpr float kTypeBanner = 84;    // a page's title, a big number (moves left, the better-than share)
inline constexpr float kTypeDisplay = 110;  // the game's name
inline constexpr float kTypeHero = 210;     // the day of the daily date

/// The spacing grid: margins and gaps are multiples of kGridUnit.
inline constexpr float kGridUnit = 10;
inline constexpr float kGap = 3 * kGridUnit;         // between stacked elements
inline constexpr float kPageMargin = 9 * kGridUnit;  // from a card to the screen's side
inline constexpr float kCardWidth = 1080 - 2 * kPageMargin;
inline constexpr float kCardRadius = 52;
inline constexpr float kButtonHeight = 160;  // a page's main button
inline constexpr float kButtonWidth = 580;
inline constexpr float kIconButton = 124;  // a round icon button (home, settings)
inline constexpr float kBarSwitch = 110;   // a switch in the settings bar under the settings button
/// The home and settings buttons' inset from the top corners.
inline constexpr engine::Vec2 kHeaderInset{36, 30};

/// A landscape window lays a screen out in two columns of the reference width, their centres
/// this far left and right of the canvas's centre.
inline constexpr float kLandscapeColumnX = 580;

/// The menu's footer bar along the bottom; the menu's pages lie above it.
inline constexpr float kFooterHeight = 21 * kGridUnit;

/// Anchored at the top centre, the bottom centre or the centre of the parent.
inline Placement Top(engine::Vec2 position, engine::Vec2 size) {
  return {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, position, size};
}
inline Placement Centre(engine::Vec2 position, engine::Vec2 size) {
  return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size};
}
inline Placement Bottom(engine::Vec2 position, engine::Vec2 size) {
  return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, position, size};
}

}  // namespace game::palette
