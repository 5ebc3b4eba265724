// UI geometry: fills cut in the rect's own 0..1 square, mapped onto its four corners.
#include "engine/render/ui_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::render {

namespace {

/// The point (s, t) of the rect's unit square on the item's corners (bottom-left, top-left, top-right, bottom-right).
Vec3 PositionAt(const UiDrawItem& item, Vec2 st) {
  // Blends along the bottom and top edges by s, then between them by t, so rotated or tilted quads
  // work too.
  const Vec3 bottom = glm::mix(item.corners[0], item.corners[3], st.x);
  const Vec3 top = glm::mix(item.corners[1], item.corners[2], st.x);
  return glm::mix(bottom, top, st.y);
}

/// The same with the texture coordinate the item's uv rect gives there.
UiVertex At(const UiDrawItem& item, Vec2 st) {
  const Vec2 uv(glm::mix(item.uv.x, item.uv.z, st.x), glm::mix(item.uv.y, item.uv.w, st.y));
  return {PositionAt(item, st), uv, item.color};
}

// Appends two triangles, a-b-c and a-c-d, for the part of the unit square from lo to hi. Texture
// coordinates are taken at the same points, so a partial fill cuts the picture instead of
// squeezing it.
void Box(const UiDrawItem& item, Vec2 lo, Vec2 hi, std::vector<UiVertex>& out) {
  const UiVertex a = At(item, lo), b = At(item, {lo.x, hi.y}), c = At(item, hi), d = At(item, {hi.x, lo.y});
  out.insert(out.end(), {a, b, c, a, c, d});
}

float Wrap360(float deg) {
  deg = std::fmod(deg, 360.0f);
  // fmod keeps the sign of its input: -90 stays -90 and becomes 270 here.
  return deg < 0 ? deg + 360.0f : deg;
}

/// Where the ray from the square's centre at `deg` meets its edge.
Vec2 EdgePoint(float deg) {
  const float a = deg * kDeg2Rad;
  const Vec2 d(std::cos(a), std::sin(a));
  // Dividing by the larger component stretches the direction until it touches a side: 0 degrees
  // gives (1, 0.5), 45 degrees gives (1, 1).
  return Vec2(0.5f) + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
}

}  // namespace

// Returns the centre, then edge points in sweep order; each neighbouring pair of edge points forms
// a triangle with the centre. Square corners inside the sweep must be included, or the outline
// would cut straight across them.
std::vector<Vec2> RadialFillFan(float amount, int origin, bool clockwise) {
  amount = Clamp01(amount);
  if (amount <= 0) return {};
  // Start angles for origins bottom, right, top and left, counter-clockwise from the right.
  static constexpr float kStart[4] = {270, 0, 90, 180};
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float sweep = amount * 360.0f;
  const float sign = clockwise ? -1.0f : 1.0f;
  std::vector<Vec2> fan{Vec2(0.5f), EdgePoint(start)};
  // Corners passed on the way, in sweep order.
  std::vector<float> corners;
  for (float c : {45.0f, 135.0f, 225.0f, 315.0f}) {
    // Distance from the start to this corner in the sweep's direction. With origin 2, clockwise
    // and amount 0.25, the start is 90 and the sweep 90: corner 45 gives 45 and is kept, 135 gives
    // 315 and is not. The fan is (0.5, 0.5), (0.5, 1), (1, 1), (1, 0.5), the top right quarter.
    const float off = Wrap360((c - start) * sign);
    // Strictly less than the sweep, since a corner exactly at its end is added by the final point.
    if (off > 0 && off < sweep) corners.push_back(off);
  }
  // The loop visits corners by angle, which is not the sweep's order when it runs clockwise or
  // starts past some of them.
  std::sort(corners.begin(), corners.end());
  for (float off : corners) fan.push_back(EdgePoint(start + sign * off));
  fan.push_back(EdgePoint(start + sign * sweep));
  return fan;
}

void AppendRect(const UiDrawItem& item, std::vector<UiVertex>& out) {
  const float amount = item.fill == FillMethod::None ? 1.0f : Clamp01(item.fillAmount);
  // An empty fill appends no vertices.
  if (amount <= 0) return;
  switch (item.fill) {
    case FillMethod::None:
      Box(item, {0, 0}, {1, 1}, out);
      return;
    case FillMethod::Horizontal:
      if (item.fillOrigin == 1)
        Box(item, {1 - amount, 0}, {1, 1}, out);
      else
        Box(item, {0, 0}, {amount, 1}, out);
      return;
    case FillMethod::Vertical:
      if (item.fillOrigin == 1)
        Box(item, {0, 1 - amount}, {1, 1}, out);
      else
        Box(item, {0, 0}, {1, amount}, out);
      return;
    case FillMethod::Radial360: {
      // A full circle covers the whole square, so two triangles do instead of a fan.
      if (amount >= 1) {
        Box(item, {0, 0}, {1, 1}, out);
        return;
      }
      const std::vector<Vec2> fan = RadialFillFan(amount, item.fillOrigin, item.fillClockwise);
      // A fan of n points yields n - 2 triangles; the four-point quarter above gives two.
      for (std::size_t i = 1; i + 1 < fan.size(); ++i)
        out.insert(out.end(), {At(item, fan[0]), At(item, fan[i]), At(item, fan[i + 1])});
      return;
    }
  }
}

UiDrawItem ScreenRectItem(Vec2 lo, Vec2 hi, const Color& color) {
  UiDrawItem item;
  item.corners[0] = {lo.x, lo.y, 0};
  item.corners[1] = {lo.x, hi.y, 0};
  item.corners[2] = {hi.x, hi.y, 0};
  item.corners[3] = {hi.x, lo.y, 0};
  item.color = color;
  return item;
}

// Measures the bottom and left edges by length, so the result holds for rects turned in the world.
Vec2 RectSize(const UiDrawItem& item) {
  return {glm::length(item.corners[3] - item.corners[0]), glm::length(item.corners[1] - item.corners[0])};
}

void AppendText(const UiDrawItem& item, Vec2 pictureSize, std::vector<UiVertex>& out) {
  const Vec2 rect = RectSize(item);
  // Guards the division below; text in a rect without area is not drawn.
  if (rect.x <= 0 || rect.y <= 0) return;
  // May exceed 1 when the picture is larger than the rect. Centred text then overflows evenly: a
  // width of 1.5 gives x0 = -0.25.
  const Vec2 size = pictureSize / rect;  // in the rect's unit square
  float x0 = 0, y0 = 0;
  switch (item.align) {
    case TextAlign::TopLeft:
    case TextAlign::Left:
    case TextAlign::BottomLeft:
      x0 = 0;
      break;
    case TextAlign::Top:
    case TextAlign::Center:
    case TextAlign::Bottom:
      x0 = (1 - size.x) / 2;
      break;
    case TextAlign::TopRight:
    case TextAlign::Right:
    case TextAlign::BottomRight:
      x0 = 1 - size.x;
      break;
  }
  switch (item.align) {
    case TextAlign::TopLeft:
    case TextAlign::Top:
    case TextAlign::TopRight:
      y0 = 1 - size.y;
      break;
    case TextAlign::Left:
    case TextAlign::Center:
    case TextAlign::Right:
      y0 = (1 - size.y) / 2;
      break;
    case TextAlign::BottomLeft:
    case TextAlign::Bottom:
    case TextAlign::BottomRight:
      y0 = 0;
      break;
  }
  const Vec2 lo(x0, y0), hi(x0 + size.x, y0 + size.y);
  // Text maps the whole picture onto its box, so the item's uv rect and fill settings play no
  // part.
  const UiVertex a{PositionAt(item, lo), {0, 0}, item.color}, b{PositionAt(item, {lo.x, hi.y}), {0, 1}, item.color};
  const UiVertex c{PositionAt(item, hi), {1, 1}, item.color}, d{PositionAt(item, {hi.x, lo.y}), {1, 0}, item.color};
  const std::size_t first = out.size();
  out.insert(out.end(), {a, b, c, a, c, d});
  if (!item.worldSpace) {
    // On screen a picture drawn pixel for pixel stays sharp only on whole pixels.
    const Vec3 p = out[first].position;
    // One shift, taken from the lower left vertex, moves all six, so the size is unchanged: x =
    // 10.3 moves the box by -0.3.
    const Vec3 shift(std::round(p.x) - p.x, std::round(p.y) - p.y, 0);
    for (std::size_t i = first; i < out.size(); ++i) out[i].position += shift;
  }
}

}  // namespace engine::render
