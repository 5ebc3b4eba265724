// Pictures of the daily panel and the calendar, drawn from SVG shapes.
#include "game/scenes/daily_art.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace game::daily_art {
namespace {

// Built during static initialisation, so the icons here must not be requested from another file's
// static initialisers, which may run earlier. It ends in a space because the stroke width is
// appended to it.
const std::string kLine = "fill=\"none\" stroke=\"#ffffff\" stroke-linecap=\"round\" stroke-linejoin=\"round\" ";

/// SVG lengths to the nearest whole unit: the pictures are rasterised near one pixel per unit.
std::string Num(float v) { return std::to_string(std::lround(v)); }

// Shapes in a 128 by 128 space, which must match the viewBox that IconSprite passes.
std::string Body(Icon icon) {
  switch (icon) {
    case Icon::Calendar:
      return "<rect x=\"16\" y=\"24\" width=\"96\" height=\"88\" rx=\"16\" " + kLine + "stroke-width=\"11\"/>" +
             "<path d=\"M16 50 H112\" " + kLine + "stroke-width=\"11\"/>" + "<path d=\"M42 12 V32 M86 12 V32\" " +
             kLine + "stroke-width=\"11\"/>" +
             "<g fill=\"#ffffff\"><circle cx=\"42\" cy=\"72\" r=\"7\"/><circle cx=\"64\" cy=\"72\" r=\"7\"/>"
             "<circle cx=\"86\" cy=\"72\" r=\"7\"/><circle cx=\"42\" cy=\"93\" r=\"7\"/>"
             "<circle cx=\"64\" cy=\"93\" r=\"7\"/></g>";
    case Icon::Lock:
      return "<path d=\"M40 58 V42 A24 24 0 0 1 88 42 V58\" " + kLine + "stroke-width=\"13\"/>" +
             "<rect x=\"24\" y=\"56\" width=\"80\" height=\"60\" rx=\"14\" fill=\"#ffffff\"/>";
    case Icon::ChevronLeft:
      return "<path d=\"M78 26 L42 64 L78 102\" " + kLine + "stroke-width=\"18\"/>";
    case Icon::ChevronRight:
      return "<path d=\"M50 26 L86 64 L50 102\" " + kLine + "stroke-width=\"18\"/>";
    case Icon::Today:
      return "<circle cx=\"64\" cy=\"64\" r=\"42\" " + kLine + "stroke-width=\"12\"/>" +
             "<circle cx=\"64\" cy=\"64\" r=\"16\" fill=\"#ffffff\"/>";
  }
  return "";
}

const char* Name(Icon icon) {
  switch (icon) {
    case Icon::Calendar: return "calendar";
    case Icon::Lock: return "lock";
    case Icon::ChevronLeft: return "chevron_left";
    case Icon::ChevronRight: return "chevron_right";
    case Icon::Today: return "today";
  }
  return "icon";
}

}  // namespace

// Drawn at 128 units and shown at 256, which makes a raster of 192 pixels. The text is written
// again on each call, and the cache behind SvgPicture finds the finished sprite by it.
art::SpritePtr IconSprite(Icon icon) { return art::SvgPicture(Name(icon), {128, 128}, {256, 256}, Body(icon)); }

art::SpritePtr PlayFace(engine::Vec2 size) {
  const float r = std::min(size.y * 0.32f, size.x * 0.5f);
  // The lip is the strip of dark green that the shorter gradient face leaves uncovered. At 300 by
  // 100 the face is 91 high and 9 units show. Lengths are rounded separately: at height 40 the
  // face is 36.4, written as 36, so the lip becomes 4.
  const float lip = size.y * 0.09f;
  const std::string w = Num(size.x), h = Num(size.y), rr = Num(r);
  const std::string body =
      "<defs><linearGradient id=\"p\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
      "<stop offset=\"0\" stop-color=\"#6fdca0\"/><stop offset=\"1\" stop-color=\"#4fbf82\"/>"
      "</linearGradient></defs>"
      "<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" rx=\"" + rr + "\" ry=\"" + rr +
      "\" fill=\"#3a9566\"/>"
      "<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + Num(size.y - lip) + "\" rx=\"" + rr + "\" ry=\"" + rr +
      "\" fill=\"url(#p)\"/>";
  return art::SvgPicture("daily_play_face", size, size, body);
}

art::SpritePtr TopRoundedPanel(engine::Vec2 size, float radius) {
  // Half the width keeps the two corner arcs from overlapping, and the full height is allowed
  // because the bottom corners are square.
  const float r = std::min({radius, size.x / 2, size.y});
  const std::string w = Num(size.x), h = Num(size.y), rr = Num(r);
  // Runs clockwise from the bottom left. For 400 by 200 with radius 40 it goes up to y 40, arcs to
  // (40, 0), crosses to x 360, arcs to (400, 40), drops to y 200 and closes along the bottom.
  const std::string body = "<path d=\"M0 " + h + " V" + rr + " A" + rr + " " + rr + " 0 0 1 " + rr + " 0 H" +
                           Num(size.x - r) + " A" + rr + " " + rr + " 0 0 1 " + w + " " + rr + " V" + h +
                           " Z\" fill=\"#ffffff\"/>";
  return art::SvgPicture("top_rounded_panel", size, size, body);
}

}  // namespace game::daily_art
