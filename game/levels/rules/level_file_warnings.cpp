#include "game/levels/rules/level_file_warnings.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <glm/geometric.hpp>
#include <utility>
#include <vector>

#include "game/board/rules/cell_geometry.hpp"
#include "game/board/rules/cell_names.hpp"
#include "game/board/rules/grid_rules.hpp"
#include "game/levels/rules/level_type.hpp"

namespace game {
namespace {

std::string Fixed(double v) {
  char buffer[32];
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

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

std::size_t GridIndex(GridPos p) { return static_cast<std::size_t>(p.y * kGridWidth + p.x); }

void DuplicateNames(const LevelType& level, std::vector<LevelFileWarning>& out) {
  const std::size_t n = std::min(static_cast<std::size_t>(std::max(level.BlockNumber, 0)), level.BlockName.size());
  std::vector<std::size_t> firstByName(static_cast<std::size_t>(kGridWidth * kGridHeight), kNone);
  for (std::size_t k = 0; k < n; ++k) {
    const auto pos = ParseBlockName(level.BlockName[k]);
    if (!pos || !InGrid(*pos)) continue;
    std::size_t& first = firstByName[GridIndex(*pos)];
    if (first == kNone) {
      first = k;
      continue;
    }
    out.push_back({false, Indexed("BlockName", k),
                   level.BlockName[k] + " also names cell " + std::to_string(first) +
                       "; this later cell takes the grid entry, so no clue counts the earlier one"});
  }
}

/// The squares of the board plane, `side` wide, each holding a chain of the cells added to it, in
/// an open-addressed table: a lookup costs a hash and a probe or two, never a search of the board.
class SquareChains {
 public:
  SquareChains(std::size_t cells, float side) : side_(side), earlier_(cells, kNone) {
    std::size_t capacity = 16;
    while (capacity < 2 * cells) capacity *= 2, --shift_;
    slots_.assign(capacity, Slot{0, kNone});
  }

  std::int64_t Square(float v) const {
    return static_cast<std::int64_t>(std::floor(std::clamp(v / side_, -1e9f, 1e9f)));
  }
  static std::uint64_t Key(std::int64_t sx, std::int64_t sz) {
    return (static_cast<std::uint64_t>(sx) << 32) ^ (static_cast<std::uint64_t>(sz) & 0xFFFFFFFFu);
  }

  void Add(std::uint64_t key, std::size_t cell) {
    Slot& slot = slots_[SlotOf(key)];
    slot.key = key;
    earlier_[cell] = slot.last;
    slot.last = cell;
  }
  /// The last cell added to the square, kNone for none; Earlier() walks on through the square.
  std::size_t Last(std::uint64_t key) const { return slots_[SlotOf(key)].last; }
  std::size_t Earlier(std::size_t cell) const { return earlier_[cell]; }

 private:
  struct Slot {
    std::uint64_t key;
    std::size_t last;  // kNone: an empty slot
  };
  // The table is never more than half full, so the probe always ends.
  std::size_t SlotOf(std::uint64_t key) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> shift_);; i = (i + 1) & mask)
      if (slots_[i].last == kNone || slots_[i].key == key) return i;
  }

  float side_;
  int shift_ = 60;  // 64 - log2 of the capacity
  std::vector<Slot> slots_;
  std::vector<std::size_t> earlier_;
};

void Positions(const LevelType& level, std::vector<LevelFileWarning>& out) {
  const int style = level.LevelStyleNumber;
  const std::size_t n = std::min({static_cast<std::size_t>(std::max(level.BlockNumber, 0)), level.BlockName.size(),
                                  level.BlockX.size(), level.BlockY.size(), level.BlockZ.size()});
  std::vector<Placed> placed;
  for (std::size_t k = 0; k < n; ++k) {
    const auto pos = ParseBlockName(level.BlockName[k]);
    if (!pos || !InGrid(*pos)) continue;
    const engine::Vec3 world{level.BlockX[k], level.BlockY[k], level.BlockZ[k]};
    if (!std::isfinite(world.x) || !std::isfinite(world.y) || !std::isfinite(world.z)) continue;
    placed.push_back({k, *pos, world, PlaceCell(style, *pos).position});
  }
  const float unit = NeighbourDistance(style);
  const float near = kNearbyShare * unit;
  // A cell's partners are the earlier cells that neighbour it by name and those of the nine squares
  // of the board plane, `near` wide, around it, so the check stays linear. Both lookups are chains
  // through flat arrays, each cell joining its chains once checked: no allocation per cell.
  std::vector<std::size_t> lastByName(static_cast<std::size_t>(kGridWidth * kGridHeight), kNone);
  std::vector<std::size_t> earlierSameName(placed.size(), kNone);
  SquareChains squares(placed.size(), near);
  int reported = 0, more = 0;
  std::vector<std::size_t> partners;
  for (std::size_t j = 0; j < placed.size(); ++j) {
    const GridNeighbours neighbours = NeighboursInPlace(style, placed[j].pos);
    partners.clear();
    for (const GridPos& p : neighbours)
      for (std::size_t i = lastByName[GridIndex(p)]; i != kNone; i = earlierSameName[i]) partners.push_back(i);
    const std::int64_t sx = squares.Square(placed[j].world.x), sz = squares.Square(placed[j].world.z);
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dz = -1; dz <= 1; ++dz)
        for (std::size_t i = squares.Last(SquareChains::Key(sx + dx, sz + dz)); i != kNone; i = squares.Earlier(i))
          partners.push_back(i);
    std::size_t& last = lastByName[GridIndex(placed[j].pos)];
    earlierSameName[j] = last;
    last = j;
    squares.Add(SquareChains::Key(sx, sz), j);
    std::sort(partners.begin(), partners.end());
    partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
    for (std::size_t i : partners) {
      if (placed[i].pos == placed[j].pos) continue;
      const engine::Vec3 actual = placed[j].world - placed[i].world;
      const float d = glm::length(actual);
      const bool byNames = std::find(neighbours.begin(), neighbours.end(), placed[i].pos) != neighbours.end();
      if (!byNames && d >= near) continue;
      // Neighbours, and cells sitting as close as neighbours, must lie as their names place them
      // relative to each other (a board may be moved as a whole, not rearranged).
      const engine::Vec3 ideal = placed[j].ideal - placed[i].ideal;
      if (glm::length(actual - ideal) <= kPlacementTolerance * unit) continue;
      if (reported >= kMaxPositionReports) {
        ++more;
        continue;
      }
      ++reported;
      const std::string pair = "cell " + CellName(placed[j].pos) + " sits " + Fixed(d) + " from cell " +
                               CellName(placed[i].pos) + " (entry " + std::to_string(placed[i].index) + ")";
      std::string message = byNames
                                ? pair + "; on " + StyleWord(style) + " these neighbours sit " +
                                      Fixed(glm::length(ideal)) + " apart, " + Direction(ideal)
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
  if (level.MultiLevel == 1) return out;
  if (!IsStyle(level.LevelStyleNumber))
    out.push_back({true, "LevelStyleNumber",
                   std::to_string(level.LevelStyleNumber) + " is not 3 (triangles), 4 (squares) or 6 (hexagons)"});
  DuplicateNames(level, out);
  if (IsStyle(level.LevelStyleNumber)) Positions(level, out);
  return out;
}

}  // namespace game
