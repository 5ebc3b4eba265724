// Where the camera stands so a board's cells fill the free part of the screen and no interface
// panel covers any of them.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/math.hpp"

namespace game {

/// Half the extent of a cell's top face around its centre, for every grid style (a hexagon's
/// point reaches 0.577), so bounds built from centres cover the whole faces.
inline constexpr float kCellFaceReach = 0.6f;

/// The camera's pitch: a plain board, a container of parts, an unlockable container.
inline constexpr float kBoardPitch = 65, kPartsPitch = 70, kUnlockablePitch = 75;
/// The camera never comes nearer a board's centre than this along its view axis: nearer, a
/// handful of cells would fill the screen.
inline constexpr float kNearestFraming = 10;
/// The main camera's vertical field of view during play.
inline constexpr float kBoardFieldOfView = 60;

/// Pixels from the screen's top-left corner.
struct ScreenRect {
  float left = 0, top = 0, right = 0, bottom = 0;
};

struct FramingView {
  float pitchDeg = 65;  // rotation about world x; the camera looks along +z tipped down
  float fovDeg = 60;    // vertical
  engine::Vec2 screen{540, 960};
  ScreenRect free{0, 0, 540, 960};  // the rectangle no panel covers
  /// The camera never comes nearer the board's centre than this along its view axis, so a few
  /// cells do not blow up to fill the screen.
  float minDistance = 0;
};

/// The part of the screen the play screen's panels leave to the board, with a margin.
/// The bands are in the interface's reference units (1080 x 1920, top and bottom anchored):
/// the header with the progress strip ends at 277 and a shown hint card at 510 from the top; the
/// moves pill of a hard level starts 195 above the bottom. `pxPerUnit` is the interface's scale
/// on this screen.
ScreenRect FreeBoardRect(engine::Vec2 screen, float pxPerUnit, bool hintShown, bool movesShown);

/// The screen a board is framed on: its size in pixels and the panels play shows over it.
struct PlayScreen {
  engine::Vec2 size{540, 960};
  bool hintShown = false;
  bool movesShown = false;
};

/// The view the game frames a board in, for a camera of that pitch and field of view: the free
/// rectangle the play screen's interface leaves (scaled as the interface canvas is on that
/// screen) and the nearest framing distance. The game and the level tool both frame through it.
FramingView PlayFramingView(float pitchDeg, float fovDeg, const PlayScreen& screen);

/// The box around the top faces of cells centred at `centres`; both corners 0 when there are none.
std::pair<engine::Vec3, engine::Vec3> FaceBox(const std::vector<engine::Vec3>& centres);

/// The camera position (for `view`'s pitch) at which every point of the box `lo`..`hi` projects
/// into the free rectangle, as large as it can be, centred across the screen and centred in the
/// free rectangle's height as far as the fit allows. A free rectangle that cannot hold the box
/// at any distance (zero height, or off to one side of the centre line) gives the nearest
/// position at which the box at least lies in front of the camera.
engine::Vec3 FrameBoard(engine::Vec3 lo, engine::Vec3 hi, const FramingView& view);

/// Where `world` lands on the screen, in pixels from the top-left, for a camera at `camera`
/// pitched as `view` says; z is the depth along the view axis.
engine::Vec3 ProjectForFraming(engine::Vec3 world, engine::Vec3 camera, const FramingView& view);

}  // namespace game
