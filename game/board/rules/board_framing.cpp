#include "game/board/rules/board_framing.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/canvas_scale.hpp"

namespace game {

namespace {

struct Axes {
  engine::Vec3 forward, up;
};

Axes AxesFor(float pitchDeg) {
  const float r = pitchDeg * 3.14159265f / 180.0f;
  return {{0, -std::sin(r), std::cos(r)}, {0, std::cos(r), std::sin(r)}};
}

std::array<engine::Vec3, 8> Corners(engine::Vec3 lo, engine::Vec3 hi) {
  std::array<engine::Vec3, 8> c;
  for (int i = 0; i < 8; ++i) c[i] = {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
  return c;
}

struct Fit {
  bool ok = false;
  float upLo = 0, upHi = 0;  // the camera's offsets along its up axis that keep every corner in
};

// With the camera `distance` behind the box centre along its view axis, the range of offsets
// along its up axis that keeps every corner in the free rectangle. Widening `distance` only
// widens the range, so the nearest fitting distance can be searched for.
Fit FitAt(float distance, engine::Vec3 centre, const std::array<engine::Vec3, 8>& corners, const Axes& a,
          const FramingView& v) {
  const float tanV = std::tan(v.fovDeg * 3.14159265f / 360.0f);
  const float aspect = v.screen.x / v.screen.y;
  // Viewport heights of the free rectangle, -1 at the bottom edge of the screen and 1 at the top.
  const float lo = 1 - 2 * v.free.bottom / v.screen.y;
  const float hi = 1 - 2 * v.free.top / v.screen.y;
  const float halfX = std::min(v.free.right - v.screen.x / 2, v.screen.x / 2 - v.free.left) / (v.screen.x / 2);
  Fit f{true, -1e30f, 1e30f};
  if (hi <= lo || halfX <= 0) return {};
  for (const engine::Vec3& w : corners) {
    const engine::Vec3 d = w - centre;
    const float zc = glm::dot(d, a.forward) + distance;
    if (zc <= 0) return {};
    if (std::abs(d.x) > halfX * zc * tanV * aspect) return {};
    const float wu = glm::dot(d, a.up);
    f.upLo = std::max(f.upLo, wu - hi * tanV * zc);
    f.upHi = std::min(f.upHi, wu - lo * tanV * zc);
  }
  f.ok = f.upLo <= f.upHi;
  return f;
}

}  // namespace

ScreenRect FreeBoardRect(engine::Vec2 screen, float pxPerUnit, bool hintShown, bool movesShown) {
  constexpr float kMargin = 24, kHeaderBottom = 277, kHintBottom = 510, kPillTop = 195;
  const float top = (hintShown ? kHintBottom : kHeaderBottom) + kMargin;
  const float bottom = (movesShown ? kPillTop : 0) + kMargin;
  return {kMargin * pxPerUnit, top * pxPerUnit, screen.x - kMargin * pxPerUnit, screen.y - bottom * pxPerUnit};
}

FramingView PlayFramingView(float pitchDeg, float fovDeg, const PlayScreen& screen) {
  FramingView view;
  view.pitchDeg = pitchDeg;
  view.fovDeg = fovDeg;
  view.screen = screen.size;
  // The play screen's canvas uses the default scaler.
  const float pxPerUnit = engine::ui::ScaleFactor(engine::ui::CanvasScaler{}, screen.size);
  view.free = FreeBoardRect(screen.size, pxPerUnit, screen.hintShown, screen.movesShown);
  view.minDistance = kNearestFraming;
  return view;
}

std::pair<engine::Vec3, engine::Vec3> FaceBox(const std::vector<engine::Vec3>& centres) {
  if (centres.empty()) return {engine::Vec3(0), engine::Vec3(0)};
  engine::Vec3 lo{1e30f}, hi{-1e30f};
  const engine::Vec3 reach(kCellFaceReach, 0.25f, kCellFaceReach);
  for (const engine::Vec3& c : centres) {
    lo = glm::min(lo, c - reach);
    hi = glm::max(hi, c + reach);
  }
  return {lo, hi};
}

engine::Vec3 FrameBoard(engine::Vec3 lo, engine::Vec3 hi, const FramingView& view) {
  const Axes a = AxesFor(view.pitchDeg);
  const engine::Vec3 centre = (lo + hi) * 0.5f;
  const auto corners = Corners(lo, hi);
  const float size = std::max(glm::length(hi - lo), 1e-3f);
  // A box seen from far enough fits any free rectangle that straddles the centre line; a
  // rectangle that cannot fit it gives up at the far end of the search.
  float nearD = 0, farD = size;
  int grow = 0;
  while (!FitAt(farD, centre, corners, a, view).ok && grow < 40) {
    nearD = farD;
    farD *= 2;
    ++grow;
  }
  Fit fit = FitAt(farD, centre, corners, a, view);
  if (!fit.ok) {
    // Unfittable: just in front of the camera, centred on the box.
    const float back = size + std::max(view.minDistance, 0.0f);
    return centre - a.forward * back;
  }
  for (int i = 0; i < 60; ++i) {
    const float mid = (nearD + farD) / 2;
    if (FitAt(mid, centre, corners, a, view).ok) {
      farD = mid;
    } else {
      nearD = mid;
    }
  }
  const float distance = std::max(farD, view.minDistance);
  fit = FitAt(distance, centre, corners, a, view);
  const float up = (fit.upLo + fit.upHi) / 2;
  return centre - a.forward * distance + a.up * up;
}

engine::Vec3 ProjectForFraming(engine::Vec3 world, engine::Vec3 camera, const FramingView& view) {
  const Axes a = AxesFor(view.pitchDeg);
  const float tanV = std::tan(view.fovDeg * 3.14159265f / 360.0f);
  const float aspect = view.screen.x / view.screen.y;
  const engine::Vec3 d = world - camera;
  const float zc = glm::dot(d, a.forward);
  const float vx = d.x / (zc * tanV * aspect);
  const float vy = glm::dot(d, a.up) / (zc * tanV);
  return {(1 + vx) * view.screen.x / 2, (1 - vy) * view.screen.y / 2, zc};
}

}  // namespace game
