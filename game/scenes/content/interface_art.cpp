// Interface art: the vector pictures, rasterised once per process at the size they are shown.
#include "game/scenes/content/interface_art.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <utility>

#include "engine/render/texture.hpp"
#include "engine/ui/sprite.hpp"

namespace game::art {
namespace {

/// Raster pixels per canvas unit: a little finer than a 540-wide window needs, so that larger
/// windows stay sharp; smaller ones use the texture's mipmaps.
constexpr float kPixelsPerUnit = 0.75f;

// Writes a length with two decimals, so 12.8 becomes "12.80" and lengths that agree to two
// decimals give identical text, which lets them share one entry in Rasterise's cache.
std::string Num(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
  return text;
}

std::string Svg(float w, float h, int pixelsW, int pixelsH, const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(pixelsW) + "\" height=\"" +
         std::to_string(pixelsH) + "\" viewBox=\"0 0 " + Num(w) + " " + Num(h) + "\">" + body + "</svg>";
}

/// Rasterises an SVG text once; later calls with the same text share the sprite.
SpritePtr Rasterise(const std::string& name, const std::string& svg, int pixelsW, int pixelsH) {
  // The key is the whole text, which holds the pixel size, so one drawing at two sizes makes two
  // entries. The name is not part of the key: equal texts share the sprite under the name that
  // came first.
  static std::map<std::string, SpritePtr> cache;
  auto it = cache.find(svg);
  if (it != cache.end()) return it->second;
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size());
  auto texture = engine::render::Texture::FromBytes(bytes, name + ".svg", {pixelsW, pixelsH});
  // Edges must not bleed into the opposite side when sampled.
  texture->wrap = engine::render::TextureWrap::Clamp;
  texture->name = name;
  auto sprite = std::make_shared<engine::ui::Sprite>();
  sprite->name = name;
  sprite->texture = std::move(texture);
  // The sprite's size is in raster pixels, not canvas units: a panel 200 units wide reports 150
  // here.
  sprite->size = {static_cast<float>(pixelsW), static_cast<float>(pixelsH)};
  return cache.emplace(svg, std::move(sprite)).first->second;
}

/// The sprite made for `key` before, or `make()`'s, kept for the process: a screen built again
/// at every level asks for the same pictures, and writing their text costs more than the lookup.
template <class Key, class Make>
SpritePtr Remembered(const Key& key, Make make) {
  // A separate map exists for each pair of Key and Make types. As a lambda has a type of its own,
  // Panel's and ButtonFace's keys can't meet; one named functor passed for two pictures would mix
  // them. Float keys compare exactly, so 100.001 and 100.002 miss each other here but still meet
  // in Rasterise, where their texts are equal.
  static std::map<Key, SpritePtr> made;
  auto it = made.find(key);
  // The picture is made before anything is inserted, so a make() that throws leaves no empty entry
  // behind and the next call tries again.
  if (it == made.end()) it = made.emplace(key, make()).first;
  return it->second;
}

// Canvas units to whole raster pixels, rounded to nearest: 200 units give 150. The floor of 4
// keeps tiny or zero sizes from asking for an empty raster: 3 units would be 2.25, rounded to 2,
// and become 4.
int Pixels(float units) { return std::max(4, static_cast<int>(std::lround(units * kPixelsPerUnit))); }

// Defines the gradient that shapes use as url(#l), so it has to stand in the same SVG text as they
// do. Its 0 to 1 span follows the box of the filled shape, whatever its height. It runs from white
// to light grey so that a tint still decides the colour.
const char* kTopLight =
    "<defs><linearGradient id=\"l\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
    "<stop offset=\"0\" stop-color=\"#ffffff\"/><stop offset=\"1\" stop-color=\"#e2e2e2\"/>"
    "</linearGradient></defs>";

// Shapes in a 128 by 128 space, mostly white so that a tint colours them. The shared `line`
// attributes end in a space and leave out the stroke width, which the shapes using them append.
std::string IconBody(Icon icon) {
  const std::string line = "fill=\"none\" stroke=\"#ffffff\" stroke-linecap=\"round\" stroke-linejoin=\"round\" ";
  switch (icon) {
    case Icon::Play:
      return "<path d=\"M46 28 L102 64 L46 100 Z\" fill=\"#ffffff\" stroke=\"#ffffff\" stroke-width=\"12\" "
             "stroke-linejoin=\"round\"/>";
    case Icon::Next:
      return "<path d=\"M22 64 H100 M68 32 L100 64 L68 96\" " + line + "stroke-width=\"18\"/>";
    case Icon::Restart:
      return "<path d=\"M98 74 A36 36 0 1 1 86 36\" " + line +
             "stroke-width=\"16\"/>"
             "<path d="
             "\"M72 14 L108 30 L80 58 Z\" fill=\"#ffffff\" stroke=\"#ffffff\" stroke-width=\"6\" "
             "stroke-linejoin=\"round\"/>";
    case Icon::Undo:
      return "<path d=\"M40 46 H76 A30 30 0 0 1 76 106 H46\" " + line +
             "stroke-width=\"16\"/>"
             "<path d=\"M18 46 L46 22 L46 70 Z\" fill=\"#ffffff\" stroke=\"#ffffff\" stroke-width=\"6\" "
             "stroke-linejoin=\"round\"/>";
    case Icon::Check:
      return "<path d=\"M28 66 L54 92 L102 38\" " + line + "stroke-width=\"18\"/>";
    case Icon::Cross:
      return "<path d=\"M36 36 L92 92 M92 36 L36 92\" " + line + "stroke-width=\"18\"/>";
    // Ten corners alternate between radius 58 and radius 25 around (64, 68). The centre lies 4
    // units low because a five-pointed star reaches less far down than up: its corners span 10 to
    // 114.9 in height.
    case Icon::Star:
      return "<path d=\"M64.0 10.0 L78.7 47.8 L119.2 50.1 L87.8 75.7 L98.1 114.9 L64.0 93.0 L29.9 114.9 L40.2 "
             "75.7 L8.8 50.1 L49.3 47.8 Z\" fill=\"#ffffff\" stroke=\"#ffffff\" stroke-width=\"6\" "
             "stroke-linejoin=\"round\"/>";
    case Icon::Clock:
      return "<circle cx=\"64\" cy=\"66\" r=\"46\" " + line + "stroke-width=\"12\"/>" +
             "<path d=\"M64 40 V66 L82 78\" " + line + "stroke-width=\"12\"/>" + "<path d=\"M50 8 H78\" " + line +
             "stroke-width=\"10\"/>";
    case Icon::Flame:
      return "<path d=\"M64 8 C80 36 106 52 102 86 C99 110 82 122 64 122 C44 122 26 108 26 84 C26 62 40 50 46 "
             "30 C56 44 58 56 60 64 C70 50 70 30 64 8 Z\" fill=\"#ffffff\"/>";
    // Painted in document order: body, neck, fuse, spark, and the highlight last so that it lies
    // on top. The neck turns about (86, 33), the middle of its own rectangle, so the rotation
    // tilts it without moving it.
    case Icon::Bomb:
      return "<defs><radialGradient id=\"b\" cx=\"0.38\" cy=\"0.35\" r=\"0.7\">"
             "<stop offset=\"0\" stop-color=\"#5b6478\"/><stop offset=\"1\" stop-color=\"#1b1e27\"/>"
             "</radialGradient></defs>"
             "<circle cx=\"58\" cy=\"76\" r=\"44\" fill=\"url(#b)\"/>"
             "<rect x=\"74\" y=\"22\" width=\"24\" height=\"22\" rx=\"4\" fill=\"#3a4257\" "
             "transform=\"rotate(40 86 33)\"/>"
             "<path d=\"M92 24 Q100 8 112 14\" fill=\"none\" stroke=\"#c8b08a\" stroke-width=\"6\" "
             "stroke-linecap=\"round\"/>"
             "<circle cx=\"113\" cy=\"13\" r=\"11\" fill=\"#ffd166\"/><circle cx=\"113\" cy=\"13\" r=\"5\" "
             "fill=\"#ff6f3c\"/>"
             "<ellipse cx=\"42\" cy=\"60\" rx=\"10\" ry=\"7\" fill=\"#ffffff\" fill-opacity=\"0.35\"/>";
    // The gradient uses drawing coordinates so that all wedges fade from the common centre (64,
    // 64). With the default box units it would be fitted to the box of a single wedge instead.
    case Icon::Rays: {
      std::string body =
          "<defs><radialGradient id=\"r\" cx=\"64\" cy=\"64\" r=\"64\" gradientUnits=\"userSpaceOnUse\">"
          "<stop offset=\"0\" stop-color=\"#ffffff\"/><stop offset=\"1\" stop-color=\"#ffffff\" "
          "stop-opacity=\"0\"/></radialGradient></defs><g fill=\"url(#r)\">";
      // Twelve wedges at steps of 30 degrees close the circle. A wedge is 12 units wide at a
      // distance of 64, about 11 degrees, which leaves gaps of about 19 degrees between them.
      for (int i = 0; i < 12; ++i)
        body += "<path d=\"M64 64 L58 0 L70 0 Z\" transform=\"rotate(" + std::to_string(i * 30) + " 64 64)\"/>";
      return body + "</g>";
    }
    case Icon::Parts:
      return "<rect x=\"50\" y=\"18\" width=\"62\" height=\"62\" rx=\"12\" " + line + "stroke-width=\"12\"/>" +
             "<rect x=\"16\" y=\"48\" width=\"62\" height=\"62\" rx=\"12\" fill=\"#ffffff\"/>";
    // The shackle ends at y 60, behind the body that starts at 56 and is drawn after it, so its
    // round line ends stay hidden.
    case Icon::Lock:
      return "<path d=\"M42 60 V44 A22 22 0 0 1 86 44 V60\" " + line + "stroke-width=\"14\"/>" +
             "<rect x=\"24\" y=\"56\" width=\"80\" height=\"60\" rx=\"12\" fill=\"#ffffff\"/>";
    // These two need canvases that are not square, so IconSprite draws them before it would call
    // this function.
    case Icon::Needle:
    case Icon::Gauge:
      break;
  }
  return "";
}

}  // namespace

SpritePtr Panel(engine::Vec2 size, float radius) {
  return Remembered(std::tuple{size.x, size.y, radius}, [&] {
    const std::string body = std::string(kTopLight) + "<rect x=\"0\" y=\"0\" width=\"" + Num(size.x) + "\" height=\"" +
                             Num(size.y) + "\" rx=\"" + Num(radius) + "\" ry=\"" + Num(radius) +
                             "\" fill=\"url(#l)\"/>";
    const int w = Pixels(size.x), h = Pixels(size.y);
    return Rasterise("panel", Svg(size.x, size.y, w, h, body), w, h);
  });
}

// Two stacked rectangles make the lip: a grey one of full height and a lit one 9% shorter over it.
// At 300 by 100 the radius is 32 and the lit face 91 high, so 9 units of grey show below. The cap
// at half the width matters for narrow buttons: 50 by 100 gets radius 25, not 32.
SpritePtr ButtonFace(engine::Vec2 size) {
  return Remembered(std::pair{size.x, size.y}, [&] {
    const float r = std::min(size.y * 0.32f, size.x * 0.5f);
    const float lip = size.y * 0.09f;
    const std::string body = std::string(kTopLight) + "<rect x=\"0\" y=\"0\" width=\"" + Num(size.x) + "\" height=\"" +
                             Num(size.y) + "\" rx=\"" + Num(r) + "\" ry=\"" + Num(r) + "\" fill=\"#a9a9a9\"/>" +
                             "<rect x=\"0\" y=\"0\" width=\"" + Num(size.x) + "\" height=\"" + Num(size.y - lip) +
                             "\" rx=\"" + Num(r) + "\" ry=\"" + Num(r) + "\" fill=\"url(#l)\"/>";
    const int w = Pixels(size.x), h = Pixels(size.y);
    return Rasterise("button", Svg(size.x, size.y, w, h, body), w, h);
  });
}

SpritePtr Frame(engine::Vec2 size, float radius, float stroke) {
  return Remembered(std::tuple{size.x, size.y, radius, stroke}, [&] {
    // SVG centres a stroke on its path, so the rectangle moves in by half the stroke to keep the
    // line inside the edge. With width 100 and stroke 6 it runs from 3 to 97 and paints 0 to 100.
    // The path radius shrinks by the same half, which leaves the outer corner at `radius`; that
    // radius must therefore be at least half the stroke.
    const float h = stroke / 2;
    const std::string body = "<rect x=\"" + Num(h) + "\" y=\"" + Num(h) + "\" width=\"" + Num(size.x - stroke) +
                             "\" height=\"" + Num(size.y - stroke) + "\" rx=\"" + Num(radius - h) + "\" ry=\"" +
                             Num(radius - h) + "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"" + Num(stroke) +
                             "\"/>";
    const int w = Pixels(size.x), hp = Pixels(size.y);
    return Rasterise("frame", Svg(size.x, size.y, w, hp, body), w, hp);
  });
}

// The fade is in the opacity alone, with the colour white throughout, so a tinted copy keeps its
// hue down to the clear end.
SpritePtr FadeDown() {
  const std::string body =
      "<defs><linearGradient id=\"f\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
      "<stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"1\"/>"
      "<stop offset=\"1\" stop-color=\"#ffffff\" stop-opacity=\"0\"/></linearGradient></defs>"
      "<rect width=\"16\" height=\"64\" fill=\"url(#f)\"/>";
  static const SpritePtr made = Rasterise("fade", Svg(16, 64, 16, 64, body), 16, 64);
  return made;
}

SpritePtr Disc() {
  // Radius 63 in a 128-unit box leaves a margin of one unit, 1.5 raster pixels, so that the
  // smoothed edge is not cut off.
  static const SpritePtr made =
      Rasterise("disc", Svg(128, 128, 192, 192, "<circle cx=\"64\" cy=\"64\" r=\"63\" fill=\"#ffffff\"/>"), 192, 192);
  return made;
}

SpritePtr Ring(float thickness) {
  return Remembered(thickness, [&] {
    // The fraction is taken of the 128-unit box: 0.1 gives a stroke of 12.8 on radius 56.6, whose
    // outer edge is 63, the same as Disc's. At the upper limit of 0.5 the stroke is 64 on radius
    // 31 and the hole closes.
    const float t = std::clamp(thickness, 0.01f, 0.5f) * 128;
    const std::string body = "<circle cx=\"64\" cy=\"64\" r=\"" + Num(63 - t / 2) +
                             "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"" + Num(t) + "\"/>";
    return Rasterise("ring", Svg(128, 128, 192, 192, body), 192, 192);
  });
}

// Skips Remembered because the caller has already written the body; repeated calls are caught by
// Rasterise's text cache. `viewBox` sets the coordinates and `shownSize` the raster, so a 128-unit
// drawing shown at 256 is rastered at 192 pixels.
SpritePtr SvgPicture(const std::string& name, engine::Vec2 viewBox, engine::Vec2 shownSize, const std::string& body) {
  const int w = Pixels(shownSize.x), h = Pixels(shownSize.y);
  return Rasterise(name, Svg(viewBox.x, viewBox.y, w, h, body), w, h);
}

SpritePtr IconSprite(Icon icon) {
  return Remembered(icon, [&] {
    if (icon == Icon::Needle) {
      const std::string body = "<path d=\"M0 9 L244 14 Q256 16 244 18 L0 23 Q-2 16 0 9 Z\" fill=\"#ffffff\"/>";
      return Rasterise("needle", Svg(256, 32, 256, 32, body), 256, 32);
    }
    // The arc has radius 106 around (128, 128) and a stroke of 30, so its round ends reach down to
    // 143, inside the height of 146. The gradient runs between the arc's ends, x 22 and 234, which
    // puts the middle colour at the top.
    if (icon == Icon::Gauge) {
      const std::string body =
          "<defs><linearGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" x1=\"22\" y1=\"0\" x2=\"234\" y2=\"0\">"
          "<stop offset=\"0\" stop-color=\"#ef476f\"/><stop offset=\"0.5\" stop-color=\"#ffd166\"/>"
          "<stop offset=\"1\" stop-color=\"#5ccb8f\"/></linearGradient></defs>"
          "<path d=\"M22 128 A106 106 0 0 1 234 128\" fill=\"none\" stroke=\"url(#g)\" stroke-width=\"30\" "
          "stroke-linecap=\"round\"/>";
      return Rasterise("gauge", Svg(256, 146, 384, 219, body), 384, 219);
    }
    return Rasterise("icon", Svg(128, 128, 192, 192, IconBody(icon)), 192, 192);
  });
}

}  // namespace game::art
