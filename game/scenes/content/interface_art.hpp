// Interface art drawn from vector shapes: rounded panels and button faces made for their size, discs, rings, icons.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.hpp"

namespace engine::ui {
struct Sprite;
}

namespace game::art {

/// White (or grey-shaded) art that an image tints with its colour, unless noted. Each picture
/// is rasterised once per process and shared by every scene load.
using SpritePtr = std::shared_ptr<const engine::ui::Sprite>;

/// A panel of exactly this size (canvas units) with corners of `radius` and a faint light from the top.
SpritePtr Panel(engine::Vec2 size, float radius);
/// A button face of this size: rounded, lit from the top, with a darker lip along the bottom.
SpritePtr ButtonFace(engine::Vec2 size);
/// The outline of a rounded panel of this size: a stroke of `stroke` units inside its edge.
SpritePtr Frame(engine::Vec2 size, float radius, float stroke);
/// Opaque at the top, clear at the bottom: laid over a list's edge so that rows fade in and out.
SpritePtr FadeDown();
/// A flat disc.
SpritePtr Disc();
/// A ring whose stroke is `thickness` of the diameter.
SpritePtr Ring(float thickness);

enum class Icon {
  Play,     // a rounded triangle
  Next,     // an arrow to the right
  Restart,  // a circular arrow
  Undo,     // a hooked arrow that turns back to the left
  Check,
  Cross,
  Star,
  Clock,
  Flame,   // a hard level (tinted)
  Bomb,    // in its own colours: a dark bomb with a lit fuse
  Needle,  // points to +x from its left-hand end (pivot there)
  Gauge,   // in its own colours: a half ring from red on the left to green on the right
  Rays,    // twelve soft wedges from the centre, fading outwards
  Parts,   // two boards, one behind the other: a multi-part level
  Lock,    // a padlock: an unlockable level
};
SpritePtr IconSprite(Icon icon);

/// A picture of SVG shapes (`body`) drawn in a `viewBox`-sized space and rasterised for showing
/// at `shownSize` canvas units; in the shapes' own colours, which an image tints.
SpritePtr SvgPicture(const std::string& name, engine::Vec2 viewBox, engine::Vec2 shownSize, const std::string& body);

}  // namespace game::art
