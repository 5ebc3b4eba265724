// Pictures of the daily panel and the calendar, drawn from SVG shapes.
#include "game/scenes/content/daily_art.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace game::daily_art {
namespace {

/// SVG lengths to the nearest whole unit: the pictures are rasterised near one pixel per unit.
std::string Num(float v) { return std::to_string(std::lround(v)); }

}  // namespace

art::SpritePtr PlayFace(engine::Vec2 size) {
  const float r = std::min(size.y * 0.32f, size.x * 0.5f);
  const float lip = size.y * 0.09f;
  const std::string w = Num(size.x), h = Num(size.y), rr = Num(r);
  const std::string body =
      "<defs><linearGradient id=\"p\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
      "<stop offset=\"0\" stop-color=\"#6fdca0\"/><stop offset=\"1\" stop-color=\"#4fbf82\"/>"
      "</linearGradient></defs>"
      "<rect x=\"0\" y=\"0\" width=\"" +
      w + "\" height=\"" + h + "\" rx=\"" + rr + "\" ry=\"" + rr +
      "\" fill=\"#3a9566\"/>"
      "<rect x=\"0\" y=\"0\" width=\"" +
      w + "\" height=\"" + Num(size.y - lip) + "\" rx=\"" + rr + "\" ry=\"" + rr + "\" fill=\"url(#p)\"/>";
  return art::SvgPicture("daily_play_face", size, size, body);
}

art::SpritePtr TopRoundedPanel(engine::Vec2 size, float radius) {
  const float r = std::min({radius, size.x / 2, size.y});
  const std::string w = Num(size.x), h = Num(size.y), rr = Num(r);
  const std::string body = "<path d=\"M0 " + h + " V" + rr + " A" + rr + " " + rr + " 0 0 1 " + rr + " 0 H" +
                           Num(size.x - r) + " A" + rr + " " + rr + " 0 0 1 " + w + " " + rr + " V" + h +
                           " Z\" fill=\"#ffffff\"/>";
  return art::SvgPicture("top_rounded_panel", size, size, body);
}

}  // namespace game::daily_art
