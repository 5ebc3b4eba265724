// Outlines in world space, scaled until they hold the cells asked for.
#include "tools/levelkit/board_shape.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>

#include "game/board/rules/cell_geometry.hpp"

namespace game::levelkit {
namespace {

using Inside = std::function<bool(float u, float v)>;

float Sq(float a) { return a * a; }

// Centre and radius in outline units, the same u and v that the Inside tests take.
struct Disk {
  float x, y, r;
};

// Petal centres at radius 0.6, every 60 degrees.
constexpr std::array<std::array<float, 2>, 6> kPetals{
    {{0.6f, 0.0f}, {0.3f, 0.5196152f}, {-0.3f, 0.5196152f}, {-0.6f, 0.0f}, {-0.3f, -0.5196152f}, {0.3f, -0.5196152f}}};

// Works in whole hundredths, so a range of 50 moves a value by about half a unit at most.
float Jitter(engine::Random& rng, int range) { return static_cast<float>(rng.Range(-range, range + 1)) / 100.0f; }

// The first disk is fixed at the middle and counts toward `count`, so only count - 1 are random.
// Braces evaluate left to right, which fixes the draw order as x, y, radius; changing it would
// change the shapes a given seed yields.
std::vector<Disk> RandomDisks(engine::Random& rng, int count) {
  std::vector<Disk> disks{{0.0f, 0.0f, 0.55f}};
  for (int i = 1; i < count; ++i) {
    disks.push_back({Jitter(rng, 55), Jitter(rng, 60), static_cast<float>(rng.Range(30, 56)) / 100.0f});
  }
  return disks;
}

bool InDisks(const std::vector<Disk>& disks, float u, float v) {
  return std::any_of(disks.begin(), disks.end(), [&](const Disk& d) { return Sq(u - d.x) + Sq(v - d.y) <= Sq(d.r); });
}

// Returns a test in unit coordinates, with u across and v along the height; Cover does the
// scaling. Only the two blob kinds draw from `rng`, so for the others the generator is left where
// it was.
Inside Outline(ShapeKind kind, engine::Random& rng) {
  switch (kind) {
    case ShapeKind::Disk:
      return [](float u, float v) { return Sq(u) + Sq(v) <= 1.0f; };
    case ShapeKind::Ellipse:
      return [](float u, float v) { return Sq(u / 0.75f) + Sq(v) <= 1.0f; };
    case ShapeKind::Diamond:
      return [](float u, float v) { return std::abs(u) + std::abs(v) <= 1.0f; };
    case ShapeKind::Heart:
      return [](float u, float v) {
        // The implicit heart curve (x^2 + y^2 - 1)^3 = x^2 y^3, shrunk and shifted to fit the unit
        // box. On the axis u = 0 it holds for y from -1 to 1, which is v from -1 to 0.6, the notch
        // between the lobes.
        const float x = 1.25f * u, y = 1.25f * v + 0.25f;
        const float a = Sq(x) + Sq(y) - 1.0f;
        return a * a * a - Sq(x) * y * y * y <= 0.0f;
      };
    case ShapeKind::Ring:
      return [](float u, float v) {
        // r is the squared radius, so the hole reaches out to about 0.55, not 0.3.
        const float r = Sq(u) + Sq(v);
        return r <= 1.0f && r >= 0.3f;
      };
    case ShapeKind::Hexagon:
      // Points lie at v = -1 and 1, flat sides at u = -0.866 and 0.866. At the flat side the
      // second test leaves 1 - 0.5, so v runs from -0.5 to 0.5.
      return [](float u, float v) { return std::abs(u) <= 0.866f && std::abs(u) * 0.57735f + std::abs(v) <= 1.0f; };
    case ShapeKind::Cross:
      return [](float u, float v) {
        return (std::abs(u) <= 0.36f || std::abs(v) <= 0.36f) && std::abs(u) <= 1.0f && std::abs(v) <= 1.0f;
      };
    case ShapeKind::Squircle:
      return [](float u, float v) { return Sq(Sq(u)) + Sq(Sq(v)) <= 1.0f; };
    case ShapeKind::Flower:
      return [](float u, float v) {
        // The middle disk has radius about 0.55 and fills the gap between the petals. Each petal
        // has radius 0.4 around a centre 0.6 out, so the flower reaches exactly 1.
        if (Sq(u) + Sq(v) <= 0.3f) return true;
        return std::any_of(kPetals.begin(), kPetals.end(),
                           [&](const auto& p) { return Sq(u - p[0]) + Sq(v - p[1]) <= 0.16f; });
      };
    case ShapeKind::Triangle:
      // Equilateral and centred on the origin: the apex is at v = 1, the base at v = -0.5, and
      // there u reaches 1.5 / 1.732 = 0.866 to either side.
      return [](float u, float v) { return v >= -0.5f && v <= 1.0f - 1.7320508f * std::abs(u); };
    case ShapeKind::Hourglass:
      // The half width is 0.22 at the waist and grows to 1 at the top and bottom.
      return [](float u, float v) { return std::abs(v) <= 1.0f && std::abs(u) <= 0.22f + 0.78f * std::abs(v); };
    case ShapeKind::Rectangle:
      return [](float u, float v) { return std::abs(u) <= 0.75f && std::abs(v) <= 1.0f; };
    case ShapeKind::Bar:
      // The half thickness scales with the length: at scale 10 and aspect 1 it is 0.5 in world
      // units.
      return [](float u, float v) { return std::abs(u) <= 1.0f && std::abs(v) <= 0.05f; };
    case ShapeKind::Blob: {
      auto disks = RandomDisks(rng, rng.Range(3, 6));
      // The disks are captured by value because the returned test outlives this call.
      return [disks](float u, float v) { return InDisks(disks, u, v); };
    }
    case ShapeKind::MirrorBlob: {
      auto disks = RandomDisks(rng, rng.Range(2, 5));
      // Folding u onto its absolute value mirrors the right half. A disk at x = -0.3 with radius
      // 0.4 therefore counts only by the sliver up to u = 0.1, shown on both sides.
      return [disks](float u, float v) { return InDisks(disks, std::abs(u), v); };
    }
  }
  // Reached only by a value outside the enumeration; nothing is inside, so MakeShape returns no
  // cells.
  return [](float, float) { return false; };
}

// A plain blob has no mirror line to keep, so MakeShape may shift its centre off the grid's own.
bool Symmetric(ShapeKind kind) { return kind != ShapeKind::Blob; }

// pos, x and z run in parallel: entry i of each belongs to the same cell.
struct Lattice {
  std::vector<GridPos> pos;
  std::vector<float> x, z;
  float centreX = 0, centreZ = 0;
};

/// Every grid cell with its world centre, and a centre about which the lattice is symmetric.
Lattice MakeLattice(int style) {
  Lattice l;
  for (int gx = 0; gx < kGridWidth; ++gx) {
    for (int gy = 0; gy < kGridHeight; ++gy) {
      const auto p = PlaceCell(style, {gx, gy}).position;
      l.pos.push_back({gx, gy});
      l.x.push_back(p.x);
      l.z.push_back(p.z);
    }
  }
  switch (style) {
    case 3:  // mirror lines through a triangle's apex (grid y even) and along the edge between two strips
      l.centreX = PlaceCell(3, {0, kGridHeight / 2}).position.x;
      // With 20 strips this is halfway between strips 9 and 10.
      l.centreZ =
          (PlaceCell(3, {kGridWidth / 2 - 1, 0}).position.z + PlaceCell(3, {kGridWidth / 2, 0}).position.z) / 2.0f;
      break;
    case 6: {  // through a cell centre of an even row, and along a row
      // Subtracting the remainder forces an even row: half of 30 is 15, which becomes 14.
      const auto c = PlaceCell(6, {kGridWidth / 2, kGridHeight / 2 - (kGridHeight / 2) % 2}).position;
      l.centreX = c.x;
      l.centreZ = c.z;
      break;
    }
    default: {
      const auto c = PlaceCell(4, {kGridWidth / 2, kGridHeight / 2}).position;
      l.centreX = c.x;
      l.centreZ = c.z;
      break;
    }
  }
  return l;
}

// `scale` is the world length of one unit of u, and `scale * aspect` that of v. At scale 4 and
// aspect 1.5 a cell 3 away on both axes tests as u = 0.75, v = 0.5. Cells come out in lattice
// order.
std::vector<GridPos> Cover(const Lattice& l, const Inside& inside, float scale, float aspect, float cx, float cz) {
  std::vector<GridPos> out;
  for (std::size_t i = 0; i < l.pos.size(); ++i) {
    const float u = (l.x[i] - cx) / scale;
    const float v = (l.z[i] - cz) / (scale * aspect);
    if (inside(u, v)) out.push_back(l.pos[i]);
  }
  return out;
}

}  // namespace

// The views point at string literals, so they stay valid for the whole run.
std::string_view ShapeName(ShapeKind kind) {
  switch (kind) {
    case ShapeKind::Disk:
      return "disk";
    case ShapeKind::Ellipse:
      return "ellipse";
    case ShapeKind::Diamond:
      return "diamond";
    case ShapeKind::Heart:
      return "heart";
    case ShapeKind::Ring:
      return "ring";
    case ShapeKind::Hexagon:
      return "hexagon";
    case ShapeKind::Cross:
      return "cross";
    case ShapeKind::Squircle:
      return "rounded square";
    case ShapeKind::Flower:
      return "flower";
    case ShapeKind::Triangle:
      return "triangle";
    case ShapeKind::Hourglass:
      return "hourglass";
    case ShapeKind::Rectangle:
      return "rectangle";
    case ShapeKind::Bar:
      return "bar";
    case ShapeKind::Blob:
      return "blob";
    case ShapeKind::MirrorBlob:
      return "mirrored blob";
  }
  return "shape";
}

// Flood fill over a grid of indexes into `cells`, where -1 marks a position not in the list.
// Positions must lie inside the grid, or at() throws.
std::vector<GridPos> LargestConnected(int style, const std::vector<GridPos>& cells) {
  std::array<std::array<int, kGridHeight>, kGridWidth> index{};
  for (auto& column : index) column.fill(-1);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    index.at(static_cast<std::size_t>(cells[i].x)).at(static_cast<std::size_t>(cells[i].y)) = static_cast<int>(i);
  }
  std::vector<int> group(cells.size(), -1);
  std::vector<GridPos> best;
  for (std::size_t start = 0; start < cells.size(); ++start) {
    if (group[start] >= 0) continue;
    std::vector<std::size_t> members{start};
    group[start] = static_cast<int>(start);
    // `members` is also the work queue: it grows while being walked, so its size is read again
    // each time and entries are reached by index, not by iterator.
    for (std::size_t k = 0; k < members.size(); ++k) {
      for (const GridPos n : Neighbours(style, cells[members[k]])) {
        const int j = index.at(static_cast<std::size_t>(n.x)).at(static_cast<std::size_t>(n.y));
        if (j >= 0 && group[static_cast<std::size_t>(j)] < 0) {
          group[static_cast<std::size_t>(j)] = static_cast<int>(start);
          members.push_back(static_cast<std::size_t>(j));
        }
      }
    }
    // Strictly larger, so among groups of equal size the one whose first cell comes earliest wins.
    if (members.size() > best.size()) {
      // Sorting the indexes brings the group back into the order of `cells`, whatever order the
      // fill met it in.
      std::sort(members.begin(), members.end());
      best.clear();
      for (const std::size_t m : members) best.push_back(cells[m]);
    }
  }
  return best;
}

// Bisects on the scale: each step covers the lattice with the outline, keeps the largest connected
// group and compares its size with the request.
std::vector<GridPos> MakeShape(int style, const ShapeRequest& plan, engine::Random& rng) {
  const Lattice lattice = MakeLattice(style);
  // Drawn once, before the search, so that a random blob keeps its form while it is scaled.
  const Inside inside = Outline(plan.kind, rng);
  float cx = lattice.centreX, cz = lattice.centreZ;
  if (!Symmetric(plan.kind)) {
    cx += Jitter(rng, 50);
    cz += Jitter(rng, 50);
  }
  // Cell counts grow with the scale (not strictly for every outline): keep the closest seen.
  float lo = 0.2f, hi = 16.0f;
  std::vector<GridPos> best;
  // Larger than a real miss, so the first attempt is taken even if it is poor.
  int bestMiss = 1 << 30;
  // Forty halvings shrink the interval past what a float can resolve, so more steps would gain
  // nothing. An exact hit may not exist, as a symmetric outline tends to gain cells in mirrored
  // pairs.
  for (int step = 0; step < 40; ++step) {
    const float scale = (lo + hi) / 2.0f;
    auto cells = LargestConnected(style, Cover(lattice, inside, scale, plan.aspect, cx, cz));
    const int count = static_cast<int>(cells.size());
    const int miss = std::abs(count - plan.cells);
    if (miss < bestMiss) {
      bestMiss = miss;
      // `cells` is moved from here; the tests below use `count`, which was read before.
      best = std::move(cells);
    }
    if (count == plan.cells) break;
    if (count < plan.cells) {
      lo = scale;
    } else {
      hi = scale;
    }
  }
  return best;
}

}  // namespace game::levelkit
