// Interface geometry: fills, radial fans and text placement.
#include "engine/render/ui_geometry.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace engine::render;

namespace {

// Adds up the triangles between the first point and each pair of neighbours. The absolute value
// makes the result the same for either direction of sweep, and fewer than three points give 0.
float FanArea(const std::vector<Vec2>& fan) {
  float area = 0;
  for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
    const Vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
    area += std::abs(a.x * b.y - a.y * b.x) / 2;
  }
  return area;
}

UiDrawItem Rect(Vec2 lo, Vec2 hi) { return ScreenRectItem(lo, hi, Color::White()); }

// Angle around the centre of the unit square in degrees, counter-clockwise from the right. atan2
// gives -180 to 180, so negative results are moved up by a full turn.
float AngleOf(Vec2 p) {
  const float a = std::atan2(p.y - 0.5f, p.x - 0.5f) * kRad2Deg;
  return a < 0 ? a + 360 : a;
}

TEST(RadialFill, SweepsItsAmountOfTheTurnFromItsOriginInItsDirection) {
  const float startAngle[4] = {270, 0, 90, 180};  // bottom, right, top, left
  for (int origin = 0; origin < 4; ++origin)
    for (bool clockwise : {true, false})
      for (float amount : {0.05f, 0.125f, 0.25f, 0.5f, 0.7f, 0.875f, 0.99f}) {
        SCOPED_TRACE(testing::Message() << "origin " << origin << " cw " << clockwise << " amount " << amount);
        const auto fan = RadialFillFan(amount, origin, clockwise);
        ASSERT_GE(fan.size(), 3u);
        // The fan starts with the centre, then the point on the border at the origin's angle, and
        // its last point is where the fill stops.
        EXPECT_EQ(fan[0], Vec2(0.5f));
        EXPECT_NEAR(AngleOf(fan[1]), startAngle[origin], 1e-3f);
        // Clockwise lowers the angle. Adding 720 keeps it positive for fmod: from the right (0), a
        // quarter clockwise is -90, then 630, then 270, which is the bottom.
        float end = startAngle[origin] + (clockwise ? -360 : 360) * amount;
        end = std::fmod(end + 720, 360.0f);
        EXPECT_NEAR(AngleOf(fan.back()), end, 1e-2f);
        // The fill is by angle; whole eighths of a turn also cover that share of the area.
        if (std::fmod(amount * 8, 1.0f) == 0) {
          // Each eighth, from the middle of a side to a corner, is a triangle with base and height
          // 0.5, so its area is 0.125. Other amounts end partway along a side, where angle and
          // area differ.
          EXPECT_NEAR(FanArea(fan), amount, 1e-4f);
        }
      }
  EXPECT_TRUE(RadialFillFan(0, 0, true).empty());
  // A quarter clockwise from the bottom ends on the left edge; counter-clockwise on the right.
  EXPECT_NEAR(RadialFillFan(0.25f, 0, true).back().x, 0, 1e-5f);
  EXPECT_NEAR(RadialFillFan(0.25f, 0, false).back().x, 1, 1e-5f);
}

TEST(UiRect, FillsCutTheQuadAndItsTextureCoordinates) {
  struct Case {
    FillMethod fill;
    int origin;
    float amount;
    Vec2 lo, hi;  // covered part, in the unit square
  };
  const Case cases[] = {
      {FillMethod::None, 0, 0.3f, {0, 0}, {1, 1}},          {FillMethod::Horizontal, 0, 0.3f, {0, 0}, {0.3f, 1}},
      {FillMethod::Horizontal, 1, 0.3f, {0.7f, 0}, {1, 1}}, {FillMethod::Vertical, 0, 0.4f, {0, 0}, {1, 0.4f}},
      {FillMethod::Vertical, 1, 0.4f, {0, 0.6f}, {1, 1}},   {FillMethod::Radial360, 0, 1.0f, {0, 0}, {1, 1}},
  };
  for (const Case& c : cases) {
    // The rectangle is 200 wide and 100 high. For a horizontal fill of 0.3 from origin 1, the left
    // edge lands at 100 + 200 * 0.7 = 240 and its texture coordinate at 0.7, so the picture is
    // cut, not squeezed.
    UiDrawItem item = Rect({100, 200}, {300, 300});
    item.fill = c.fill;
    item.fillOrigin = c.origin;
    item.fillAmount = c.amount;
    std::vector<UiVertex> out;
    AppendRect(item, out);
    // Two triangles in every case: None ignores the amount, and a full radial fill comes out as a
    // plain quad instead of a fan.
    ASSERT_EQ(out.size(), 6u);
    // The bounds start inside out, so the first vertex sets both ends.
    Vec2 lo(1e9f), hi(-1e9f), uvLo(1e9f), uvHi(-1e9f);
    for (const UiVertex& v : out) {
      lo = glm::min(lo, Vec2(v.position));
      hi = glm::max(hi, Vec2(v.position));
      uvLo = glm::min(uvLo, v.uv);
      uvHi = glm::max(uvHi, v.uv);
    }
    EXPECT_NEAR(lo.x, 100 + 200 * c.lo.x, 1e-3f);
    EXPECT_NEAR(hi.y, 200 + 100 * c.hi.y, 1e-3f);
    EXPECT_NEAR(uvLo.x, c.lo.x, 1e-5f);
    EXPECT_NEAR(uvHi.y, c.hi.y, 1e-5f);
  }
  UiDrawItem empty = Rect({0, 0}, {10, 10});
  empty.fill = FillMethod::Horizontal;
  // An amount of 0 appends nothing at all, not a quad of zero width.
  empty.fillAmount = 0;
  std::vector<UiVertex> out;
  AppendRect(empty, out);
  EXPECT_TRUE(out.empty());
}

TEST(UiText, PictureSitsInItsRectByAlignment) {
  struct Case {
    TextAlign align;
    Vec2 lowerLeft;
  };
  const Case cases[] = {
      {TextAlign::TopLeft, {0, 40}},   {TextAlign::Top, {40, 40}},    {TextAlign::TopRight, {80, 40}},
      {TextAlign::Left, {0, 20}},      {TextAlign::Center, {40, 20}}, {TextAlign::Right, {80, 20}},
      {TextAlign::BottomLeft, {0, 0}}, {TextAlign::Bottom, {40, 0}},  {TextAlign::BottomRight, {80, 0}},
  };
  for (const Case& c : cases) {
    // A 20 x 10 picture in a 100 x 50 rectangle leaves 80 across and 40 up. Left, centre and right
    // take 0, 40 and 80; bottom, centre and top take 0, 20 and 40, with y going up.
    UiDrawItem item = Rect({0, 0}, {100, 50});
    item.align = c.align;
    std::vector<UiVertex> out;
    AppendText(item, {20, 10}, out);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_NEAR(out[0].position.x, c.lowerLeft.x, 1e-4f) << static_cast<int>(c.align);
    EXPECT_NEAR(out[0].position.y, c.lowerLeft.y, 1e-4f) << static_cast<int>(c.align);
    // Vertex 2 is the corner opposite vertex 0, so these two fix the picture's size as well as its
    // place.
    EXPECT_NEAR(out[2].position.x, c.lowerLeft.x + 20, 1e-4f);
    EXPECT_NEAR(out[2].position.y, c.lowerLeft.y + 10, 1e-4f);
    EXPECT_EQ(out[0].uv, Vec2(0, 0));
    EXPECT_EQ(out[2].uv, Vec2(1, 1));
  }
}

TEST(UiText, OnScreenThePictureLandsOnWholePixelsButNotInTheWorld) {
  // Centring gives x = 0.3 + (101 - 20) / 2 = 40.8 and y = (50 - 11) / 2 = 19.5, so neither is
  // whole before rounding.
  UiDrawItem item = Rect({0.3f, 0}, {101.3f, 50});
  std::vector<UiVertex> out;
  AppendText(item, {20, 11}, out);
  EXPECT_EQ(out[0].position.x, std::round(out[0].position.x));
  EXPECT_EQ(out[0].position.y, std::round(out[0].position.y));
  // The picture is moved as a whole; rounding must not change its width, or its pixels would no
  // longer match the screen's.
  EXPECT_FLOAT_EQ(out[2].position.x - out[0].position.x, 20);
  item.worldSpace = true;
  // AppendText adds to the end, so without clearing, out[0] would still be the screen vertex.
  out.clear();
  AppendText(item, {20, 11}, out);
  EXPECT_FLOAT_EQ(out[0].position.x, 40.8f);
}

}  // namespace
