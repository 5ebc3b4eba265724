/*
 * Measures how the cells of a level's parts appear on a given screen under the play camera. Each
 * part's cells are gathered in world space, a camera is fitted around their box, and the corners
 * of each top face are projected through it. The result for a part names its smallest cell on
 * screen and the cell with the corner farthest from the camera. Unlockable parts are posed and
 * share one box; otherwise each part is framed alone.
 */
#include "tools/levelkit/framing_check.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "game/board/rules/board_framing.hpp"

namespace game::levelkit {

namespace {

// Half the top face of a cell across x and along z.
engine::Vec2 FaceHalf(int style) {
  // For unit edges, a triangle is 0.866 high, half of which is 0.433. A hexagon 1 wide across its
  // flats reaches 0.577 to its points along z.
  if (style == 3) return {0.5f, 0.4330127f};
  if (style == 6) return {0.5f, 0.5773503f};
  return {0.5f, 0.5f};
}

struct Cell {
  engine::Vec3 at;
  std::string name;
};

// Reads only as far as the shortest list, and drops cells with an infinite or NaN coordinate,
// which would spoil the box.
std::vector<Cell> CellsOf(const LevelType& level, engine::Vec3 offset) {
  const std::size_t n = std::min({static_cast<std::size_t>(std::max(level.BlockNumber, 0)), level.BlockName.size(),
                                  level.BlockX.size(), level.BlockY.size(), level.BlockZ.size()});
  std::vector<Cell> cells;
  for (std::size_t k = 0; k < n; ++k) {
    const engine::Vec3 at = offset + engine::Vec3{level.BlockX[k], level.BlockY[k], level.BlockZ[k]};
    if (std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) cells.push_back({at, level.BlockName[k]});
  }
  return cells;
}

}  // namespace

std::vector<FramedPart> FrameParts(const std::vector<LevelType>& parts, const std::vector<engine::Vec3>& poses,
                                   bool unlockable, engine::Vec2 screen) {
  const bool hard = !parts.empty() && parts[0].HardLevelInt == 1;
  // Unlockable takes precedence over the number of parts.
  const float pitch = unlockable ? kUnlockablePitch : parts.size() > 1 ? kPartsPitch : kBoardPitch;
  const FramingView view = PlayFramingView(pitch, kBoardFieldOfView, {screen, false, hard});

  std::vector<std::vector<Cell>> cells;
  for (std::size_t p = 0; p < parts.size(); ++p)
    cells.push_back(CellsOf(parts[p], unlockable && p < poses.size() ? poses[p] : engine::Vec3(0)));
  auto centres = [](const std::vector<Cell>& cs, std::vector<engine::Vec3>& out) {
    for (const Cell& c : cs) out.push_back(c.at);
  };
  std::vector<engine::Vec3> all;
  if (unlockable)
    for (const auto& cs : cells) centres(cs, all);
  // Used only for unlockables; `all` stays empty otherwise.
  const auto [allLo, allHi] = FaceBox(all);

  std::vector<FramedPart> out;
  for (std::size_t p = 0; p < parts.size(); ++p) {
    FramedPart f;
    // A part without cells still adds a default entry, so results line up with `parts` by index.
    if (cells[p].empty()) {
      out.push_back(f);
      continue;
    }
    std::vector<engine::Vec3> own;
    if (!unlockable) centres(cells[p], own);
    const auto [lo, hi] = unlockable ? std::pair{allLo, allHi} : FaceBox(own);
    const engine::Vec3 cam = FrameBoard(lo, hi, view);
    const engine::Vec2 half = FaceHalf(parts[p].LevelStyleNumber);
    // Starts above a real pixel size, so the first cell replaces it.
    f.smallestPx = 1e30f;
    for (const Cell& c : cells[p]) {
      float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
      for (const float sx : {-1.0f, 1.0f})
        for (const float sz : {-1.0f, 1.0f}) {
          const engine::Vec3 corner = c.at + engine::Vec3(sx * half.x, 0.25f, sz * half.y);
          const engine::Vec3 s = ProjectForFraming(corner, cam, view);
          x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
          const float d = glm::length(corner - cam);
          if (d > f.farthest) f.farthest = d, f.farthestCell = c.name;
        }
      // The shorter side of the box around the projected corners, so a face flattened by the tilt
      // counts by its height.
      const float across = std::min(x1 - x0, y1 - y0);
      if (across < f.smallestPx) f.smallestPx = across, f.smallestCell = c.name;
    }
    out.push_back(f);
  }
  return out;
}

}  // namespace game::levelkit
