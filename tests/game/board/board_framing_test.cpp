#include "game/board/rules/board_framing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/standalone_services.hpp"
#include "engine/render/camera.hpp"

using engine::Vec3;
using game::FrameBoard;
using game::FramingView;
using game::ProjectForFraming;
using game::ScreenRect;

namespace {

// The screen at 540 x 960: the header and progress strip on top, the moves pill at the bottom.
constexpr ScreenRect kHeader{0, 0, 540, 230};
constexpr ScreenRect kPill{120, 862, 420, 938};

FramingView View(float pitch, ScreenRect free, float minDistance = 0) {
  FramingView v;
  v.pitchDeg = pitch;
  v.free = free;
  v.minDistance = minDistance;
  return v;
}

bool Overlaps(ScreenRect a, float x0, float y0, float x1, float y1) {
  return x0 < a.right && x1 > a.left && y0 < a.bottom && y1 > a.top;
}

}  // namespace

// Every corner of the box lands inside the free rectangle, so no panel outside it covers a
// cell; the fit is tight on at least one side, and the board is centred across the screen.
TEST(BoardFraming, PutsEveryCornerInTheFreeRectangleCentredAcross) {
  const ScreenRect belowHeader{8, 238, 532, 952};
  const ScreenRect hard{8, 238, 532, 854};
  struct Case {
    const char* what;
    Vec3 lo, hi;
    float pitch;
    ScreenRect free;
  } cases[] = {
      {"a small square board", {-0.6f, 0, -4.6f}, {4.6f, 0, 0.6f}, 65, belowHeader},
      {"a tall board", {-0.6f, 0, -14.6f}, {5.6f, 0, 0.6f}, 65, belowHeader},
      {"a wide board", {-0.6f, 0, -6.6f}, {14.6f, 0, 0.6f}, 65, belowHeader},
      {"a hard level above the pill", {-0.6f, 0, -11.6f}, {9.6f, 0, 0.6f}, 65, hard},
      {"a raised board", {2, 2, -8}, {9, 2.5f, 1}, 70, belowHeader},
      {"an unlockable container", {-0.6f, 0, -6.6f}, {56.6f, 0, 0.6f}, 75, belowHeader},
  };
  for (const Case& c : cases) {
    const FramingView v = View(c.pitch, c.free);
    const Vec3 cam = FrameBoard(c.lo, c.hi, v);
    EXPECT_NEAR(cam.x, (c.lo.x + c.hi.x) / 2, 1e-3) << c.what;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int i = 0; i < 8; ++i) {
      const Vec3 p =
          ProjectForFraming({(i & 1) ? c.hi.x : c.lo.x, (i & 2) ? c.hi.y : c.lo.y, (i & 4) ? c.hi.z : c.lo.z}, cam, v);
      EXPECT_GT(p.z, 0) << c.what;
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    EXPECT_GE(x0, c.free.left - 0.5f) << c.what;
    EXPECT_LE(x1, c.free.right + 0.5f) << c.what;
    EXPECT_GE(y0, c.free.top - 0.5f) << c.what;
    EXPECT_LE(y1, c.free.bottom + 0.5f) << c.what;
    EXPECT_FALSE(Overlaps(kHeader, x0, y0, x1, y1)) << c.what;
    if (c.free.bottom < kPill.top) {
      EXPECT_FALSE(Overlaps(kPill, x0, y0, x1, y1)) << c.what;
    }
    const bool tight = x0 < c.free.left + 1 || x1 > c.free.right - 1 || y0 < c.free.top + 1 || y1 > c.free.bottom - 1;
    EXPECT_TRUE(tight) << c.what << ": the board could be larger";
  }
}

TEST(BoardFraming, KeepsAFewCellsFromFillingTheScreen) {
  const Vec3 lo{-0.6f, 0, -1.6f}, hi{1.6f, 0, 0.6f};
  const FramingView near = View(65, {0, 230, 540, 960});
  const FramingView capped = View(65, {0, 230, 540, 960}, 12);
  const Vec3 centre = (lo + hi) * 0.5f;
  const Vec3 fwd{0, -std::sin(65 * engine::kDeg2Rad), std::cos(65 * engine::kDeg2Rad)};
  EXPECT_LT(glm::dot(centre - FrameBoard(lo, hi, near), fwd), 12);
  EXPECT_NEAR(glm::dot(centre - FrameBoard(lo, hi, capped), fwd), 12, 1e-3);
}

// The framing's projection is the game camera's, so what it keeps clear is what the player sees.
TEST(BoardFraming, ProjectsAsTheGameCameraDoes) {
  engine::StandaloneScene scene;
  engine::GameObject& go = scene.CreateObject("camera");
  go.transform().SetPosition({3, 12, -9});
  go.transform().SetEulerAngles({65, 0, 0});
  auto& cam = go.AddComponent<engine::render::Camera>();
  const FramingView v = View(65, {0, 0, 540, 960});
  for (const Vec3 w : {Vec3{0, 0, 0}, Vec3{5, 0, -4}, Vec3{-2, 1, 3}}) {
    const Vec3 vp = cam.WorldToViewportPoint(w, {540, 960});
    const Vec3 p = ProjectForFraming(w, {3, 12, -9}, v);
    EXPECT_NEAR(p.x, vp.x * 540, 0.05f);
    EXPECT_NEAR(p.y, (1 - vp.y) * 960, 0.05f);
    EXPECT_NEAR(p.z, vp.z, 1e-3f);
  }
}

// A free rectangle that cannot hold the board at any distance still gives a camera in front of it.
TEST(BoardFraming, AnUnfittableRectangleStillFacesTheBoard) {
  const Vec3 lo{0, 0, -4}, hi{4, 0, 0};
  for (const ScreenRect r : {ScreenRect{0, 500, 540, 500}, ScreenRect{300, 0, 540, 960}}) {
    const FramingView v = View(65, r);
    const Vec3 cam = FrameBoard(lo, hi, v);
    EXPECT_GT(ProjectForFraming((lo + hi) * 0.5f, cam, v).z, 0);
  }
}
