/*
 * Looks for mistakes in a level record and returns them as messages, changing nothing.
 * LevelFileWarnings checks the style number, DuplicateNames compares the cell names alone, and
 * Positions compares where cells sit with where their names would put them. Both passes skip names
 * that do not parse or lie outside the grid, and stop at the shortest list they read, so
 * incomplete records can be checked too.
 */
#include "game/levels/level_file_warnings.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "game/board/cell_geometry.hpp"
#include "game/board/cell_names.hpp"
#include "game/board/grid_rules.hpp"
#include "game/levels/level_type.hpp"

namespace game {
namespace {

std::string Fixed(double v) {
  char buffer[32];
  // Output is cut at 31 characters, so a huge coordinate gives a shortened number rather than an
  // overrun.
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  return buffer;
}

std::string Indexed(const char* member, std::size_t index) {
  return std::string(member) + "[" + std::to_string(index) + "]";
}

std::string Direction(const engine::Vec3& offset) {
  return "(" + Fixed(offset.x) + ", " + Fixed(offset.z) + ") across the board";
}

bool IsStyle(int style) { return style == 3 || style == 4 || style == 6; }

struct Placed {
  std::size_t index;
  GridPos pos;
  engine::Vec3 world;  // from the file
  engine::Vec3 ideal;  // where PlaceCell puts the name
};

void DuplicateNames(const LevelType& level, std::vector<LevelFileWarning>& out) {
  // A negative BlockNumber is raised to 0 before the cast, which would otherwise turn it into a
  // huge count.
  const std::size_t n = std::min(static_cast<std::size_t>(std::max(level.BlockNumber, 0)), level.BlockName.size());
  std::map<std::pair<int, int>, std::size_t> firstByName;
  for (std::size_t k = 0; k < n; ++k) {
    const auto pos = ParseBlockName(level.BlockName[k]);
    if (!pos || !InGrid(*pos)) continue;
    // emplace keeps the first entry, so a third cell of the same name is reported against the
    // first, not the second.
    const auto [it, inserted] = firstByName.emplace(std::make_pair(pos->x, pos->y), k);
    if (!inserted)
      out.push_back({false, Indexed("BlockName", k),
                     level.BlockName[k] + " also names cell " + std::to_string(it->second) +
                         "; this later cell takes the grid entry, so no clue counts the earlier one"});
  }
}

void Positions(const LevelType& level, std::vector<LevelFileWarning>& out) {
  const int style = level.LevelStyleNumber;
  const std::size_t n = std::min({static_cast<std::size_t>(std::max(level.BlockNumber, 0)), level.BlockName.size(),
                                  level.BlockX.size(), level.BlockY.size(), level.BlockZ.size()});
  std::vector<Placed> placed;
  for (std::size_t k = 0; k < n; ++k) {
    const auto pos = ParseBlockName(level.BlockName[k]);
    if (!pos || !InGrid(*pos)) continue;
    const engine::Vec3 world{level.BlockX[k], level.BlockY[k], level.BlockZ[k]};
    // NaN or infinity would make the square numbers and distances below meaningless.
    if (!std::isfinite(world.x) || !std::isfinite(world.y) || !std::isfinite(world.z)) continue;
    placed.push_back({k, *pos, world, PlaceCell(style, *pos).position});
  }
  const float unit = NeighbourDistance(style);
  const float near = kNearbyShare * unit;
  // A cell's partners are its neighbours by name and the cells of the nine squares of the board
  // plane, `near` wide, around it, so the check stays linear. Both lookups live in flat arrays (a
  // chain per grid entry, a sorted list of squares): no allocation per cell.
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  // Each grid entry holds the last cell of that name, and earlierSameName links back to the one
  // before. Cells 0, 3 and 5 sharing a name are walked as 5, 3, 0, then kNone.
  std::vector<std::size_t> lastByName(static_cast<std::size_t>(kGridWidth * kGridHeight), kNone);
  std::vector<std::size_t> earlierSameName(placed.size(), kNone);
  auto gridIndex = [](GridPos p) { return static_cast<std::size_t>(p.y * kGridWidth + p.x); };
  // The clamp keeps square numbers, and the steps of one around them, within 32 bits, as squareKey
  // needs.
  auto square = [&](float v) { return static_cast<std::int64_t>(std::floor(std::clamp(v / near, -1e9f, 1e9f))); };
  // Packs both square numbers into one sortable value, x in the high half and z in the low half:
  // (2, -1) gives 2 above and 0xFFFFFFFF below. The mask stops a negative z from spilling into x.
  auto squareKey = [](std::int64_t sx, std::int64_t sz) { return (sx << 32) ^ (sz & 0xFFFFFFFF); };
  std::vector<std::pair<std::int64_t, std::size_t>> bySquare;
  bySquare.reserve(placed.size());
  for (std::size_t j = 0; j < placed.size(); ++j) {
    std::size_t& last = lastByName[gridIndex(placed[j].pos)];
    earlierSameName[j] = last;
    last = j;
    bySquare.emplace_back(squareKey(square(placed[j].world.x), square(placed[j].world.z)), j);
  }
  std::sort(bySquare.begin(), bySquare.end());
  int reported = 0, more = 0;
  std::vector<std::size_t> partners;
  for (std::size_t j = 0; j < placed.size(); ++j) {
    const auto neighbours = Neighbours(style, placed[j].pos);
    partners.clear();
    for (const GridPos& p : neighbours) {
      if (!InGrid(p)) continue;
      // The chains already hold all cells, later ones included; taking only i < j judges each pair
      // once, at its later cell.
      for (std::size_t i = lastByName[gridIndex(p)]; i != kNone; i = earlierSameName[i])
        if (i < j) partners.push_back(i);
    }
    const std::int64_t sx = square(placed[j].world.x), sz = square(placed[j].world.z);
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dz = -1; dz <= 1; ++dz) {
        // Cells less than `near` apart differ by at most one square along each axis, so these nine
        // squares cannot miss one.
        const std::int64_t key = squareKey(sx + dx, sz + dz);
        for (auto it = std::lower_bound(bySquare.begin(), bySquare.end(), std::make_pair(key, std::size_t{0}));
             it != bySquare.end() && it->first == key; ++it)
          if (it->second < j) partners.push_back(it->second);
      }
    std::sort(partners.begin(), partners.end());
    // A cell found both by name and by square would otherwise be reported twice.
    partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
    for (std::size_t i : partners) {
      // Cells sharing a name are left to DuplicateNames.
      if (placed[i].pos == placed[j].pos) continue;
      const engine::Vec3 actual = placed[j].world - placed[i].world;
      const float d = glm::length(actual);
      const bool byNames = std::find(neighbours.begin(), neighbours.end(), placed[i].pos) != neighbours.end();
      if (!byNames && d >= near) continue;
      // Neighbours, and cells sitting as close as neighbours, must lie as their names place them
      // relative to each other (a board may be moved as a whole, not rearranged).
      const engine::Vec3 ideal = placed[j].ideal - placed[i].ideal;
      // Compares offsets, not just lengths, so a neighbour at the right distance in the wrong
      // direction is noticed: (0, 0, 1) where (1, 0, 0) belongs differs by about 1.41, though both
      // lengths are 1.
      if (glm::length(actual - ideal) <= kPlacementTolerance * unit) continue;
      if (reported >= kMaxPositionReports) {
        ++more;
        continue;
      }
      ++reported;
      const std::string pair = "cell " + CellName(placed[j].pos) + " sits " + Fixed(d) + " from cell " +
                               CellName(placed[i].pos) + " (entry " + std::to_string(placed[i].index) + ")";
      std::string message =
          byNames ? pair + "; on " + StyleWord(style) + " these neighbours sit " + Fixed(glm::length(ideal)) +
                        " apart, " + Direction(ideal)
                  : pair + ", as close as neighbours, but their names are not neighbours (they belong " +
                        Fixed(glm::length(ideal)) + " apart, " + Direction(ideal) + ")";
      out.push_back({true, Indexed("BlockX", placed[j].index), std::move(message)});
    }
  }
  if (more > 0)
    out.push_back({true, "BlockX", std::to_string(more) + " more cells sit where their names do not put them"});
}

}  // namespace

std::vector<LevelFileWarning> LevelFileWarnings(const LevelType& level) {
  std::vector<LevelFileWarning> out;
  // A container is built from its parts, and each part gets its own check when Json_Load reads it.
  if (level.MultiLevel == 1) return out;
  if (!IsStyle(level.LevelStyleNumber))
    out.push_back({true, "LevelStyleNumber",
                   std::to_string(level.LevelStyleNumber) + " is not 3 (triangles), 4 (squares) or 6 (hexagons)"});
  DuplicateNames(level, out);
  // The expected distances and places depend on the style, so with an unknown one only the names
  // are compared.
  if (IsStyle(level.LevelStyleNumber)) Positions(level, out);
  return out;
}

}  // namespace game
