// Procedural meshes: the rounded-slab generator behind the cell prisms and panels, and the flat shapes.
#include "engine/render/mesh_shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/render/bevel_outline.hpp"
#include "engine/render/convex_polygon.hpp"

namespace engine::render {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kBevelSegments = 2;  // segments of each edge bevel's quarter circle
// How far a corner's chord may stray from the rounding it stands for. Each ring round a slab is
// cut to this, so its small corners (the top face's are 0.02 round) spend no segments that would
// not show; with the shorter diagonals between rings no edge strays further than the bevel's did.
constexpr float kMaxChordError = 0.006f;
// The bevelled slabs' outline may stray further: its corners are shaded round whatever their
// cut (the offset from the core is exact on every triangle), and only the silhouette's corners
// show the chords, a fiftieth of a unit at most, under a pixel on a phone's board.
constexpr float kBevelledChordError = 0.02f;

/// Segments for an arc of `turn` radians and `radius`, each chord within kMaxChordError of the arc.
int ArcSegments(float turn, float radius, float maxError = kMaxChordError) {
  if (radius <= maxError) return 1;
  const float step = 2 * std::acos(1 - maxError / radius);
  return std::max(1, static_cast<int>(std::ceil(std::abs(turn) / step - 1e-3f)));
}

/// Collects vertices and triangles; orients every triangle so that cross(b - a, c - a) agrees
/// with its vertex normals, and drops degenerate ones, so the generators need not care.
class MeshBuilder {
 public:
  std::uint32_t Add(Vec3 p, Vec3 n, Vec2 uv) {
    positions_.push_back(p);
    normals_.push_back(glm::normalize(n));
    uvs_.push_back(uv);
    return static_cast<std::uint32_t>(positions_.size() - 1);
  }

  Vec3 Position(std::uint32_t i) const { return positions_[i]; }

  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 g = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    if (glm::dot(g, g) < 1e-14f) return;
    if (glm::dot(g, normals_[a] + normals_[b] + normals_[c]) < 0) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
  }

  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

  std::shared_ptr<Mesh> Build(const char* name) {
    auto m = std::make_shared<Mesh>(std::move(positions_), std::move(normals_), std::move(uvs_), std::move(indices_));
    m->name = name;
    return m;
  }

 private:
  std::vector<Vec3> positions_, normals_;
  std::vector<Vec2> uvs_;
  std::vector<std::uint32_t> indices_;
};

struct RimPoint {
  Vec2 core;    // corner of the inset core polygon
  Vec2 dir;     // outward direction of the rounding here
  float order;  // place along the walk: corner i spans [2i, 2i + 1], its wall to the next (2i + 1, 2i + 2)
};

/// The rim walked once round at `radius` out from the core: at each core corner the direction
/// turns from the normal of the edge before to the normal of the edge after; straight walls lie
/// between consecutive corners.
std::vector<RimPoint> Rim(const std::vector<Vec2>& core, const std::vector<Vec2>& normals, float radius,
                          float maxError = kMaxChordError) {
  std::vector<RimPoint> rim;
  const std::size_t n = core.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 n1 = normals[(i + n - 1) % n], n2 = normals[i];
    const float a1 = std::atan2(n1.y, n1.x);
    float turn = std::atan2(n2.y, n2.x) - a1;
    while (turn > kPi) turn -= 2 * kPi;
    while (turn <= -kPi) turn += 2 * kPi;
    const int steps = ArcSegments(turn, radius, maxError);
    for (int s = 0; s <= steps; ++s) {
      const float f = static_cast<float>(s) / static_cast<float>(steps);
      const float a = a1 + turn * f;
      rim.push_back({core[i], Vec2(std::cos(a), std::sin(a)), 2 * static_cast<float>(i) + f});
    }
  }
  return rim;
}

// One mesh of each cell shape, made once: triangle, square, hexagon.
struct ShapeMeshes {
  std::shared_ptr<const Mesh> triangle, square, hexagon;
};

std::shared_ptr<const Mesh> OfShape(const ShapeMeshes& m, CellShape shape) {
  switch (shape) {
    case CellShape::Triangle:
      return m.triangle;
    case CellShape::Square:
      return m.square;
    case CellShape::Hexagon:
      return m.hexagon;
  }
  throw std::invalid_argument("unknown cell shape " + std::to_string(static_cast<int>(shape)));
}

std::string ShapeName(CellShape shape) {
  return shape == CellShape::Triangle ? "triangle" : shape == CellShape::Square ? "square" : "hexagon";
}

}  // namespace

std::vector<Vec2> CellFootprint(CellShape shape) {
  const float s3 = std::sqrt(3.0f);
  switch (shape) {
    case CellShape::Triangle:
      return {{-0.5f, -s3 / 4}, {0.5f, -s3 / 4}, {0, s3 / 4}};
    case CellShape::Square:
      return {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    case CellShape::Hexagon: {
      std::vector<Vec2> out;
      const float r = 1 / s3;
      for (int i = 0; i < 6; ++i) {
        const float a = kPi / 2 - static_cast<float>(i) * kPi / 3;
        out.emplace_back(r * std::cos(a), r * std::sin(a));
      }
      return out;
    }
  }
  throw std::invalid_argument("unknown cell shape " + std::to_string(static_cast<int>(shape)));
}

Vec2 CellSpacing(CellShape shape) {
  const float row = std::sqrt(3.0f) / 2;
  switch (shape) {
    case CellShape::Triangle:
      return {0.5f, row};
    case CellShape::Square:
      return {1, 1};
    case CellShape::Hexagon:
      return {1, row};
  }
  throw std::invalid_argument("unknown cell shape " + std::to_string(static_cast<int>(shape)));
}

std::shared_ptr<Mesh> RoundedSlabMesh(const std::vector<Vec2>& footprint, float height, float cornerRadius,
                                      float bevel) {
  CheckConvex(footprint);
  if (!(height > 0)) throw std::invalid_argument("slab height must be positive");
  const float radius = std::max(cornerRadius, 0.0f);
  const float rho = std::clamp(bevel, 0.0f, std::min(radius, height / 2));
  const std::vector<Vec2> normals = EdgeNormals(footprint);
  const std::vector<Vec2> core = Inset(footprint, normals, radius);

  Vec2 lo = footprint.front(), hi = footprint.front();
  for (const Vec2& p : footprint) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  auto uvOf = [&](float x, float z) { return Vec2((x - lo.x) / (hi.x - lo.x), (z - lo.y) / (hi.y - lo.y)); };

  // Profile rings from the top face's edge (theta 90 degrees) down to the bottom face's edge (-90).
  struct Ring {
    float cosT, sinT, yCentre;
  };
  std::vector<Ring> rings;
  const float yc = height / 2 - rho;
  const int arc = kBevelSegments;
  for (int j = 0; j <= arc; ++j) {
    const float t = kPi / 2 * (1 - static_cast<float>(j) / static_cast<float>(arc));
    rings.push_back({std::cos(t), std::sin(t), yc});
  }
  for (int j = 0; j <= arc; ++j) {
    const float t = -kPi / 2 * static_cast<float>(j) / static_cast<float>(arc);
    rings.push_back({std::cos(t), std::sin(t), -yc});
  }

  // Each ring's vertices in walk order, the first repeated at the end to close the loop.
  MeshBuilder b;
  struct Loop {
    std::vector<std::uint32_t> vertex;
    std::vector<float> order;
  };
  std::vector<Loop> loops;
  for (const Ring& r : rings) {
    const float out = radius - rho + rho * r.cosT;
    Loop loop;
    for (const RimPoint& p : Rim(core, normals, out)) {
      const Vec2 xz = p.core + p.dir * out;
      loop.vertex.push_back(b.Add({xz.x, r.yCentre + rho * r.sinT, xz.y}, {p.dir.x * r.cosT, r.sinT, p.dir.y * r.cosT},
                                  uvOf(xz.x, xz.y)));
      loop.order.push_back(p.order);
    }
    loop.vertex.push_back(loop.vertex.front());
    loop.order.push_back(2 * static_cast<float>(core.size()));
    loops.push_back(std::move(loop));
  }
  // Neighbouring rings may be cut into different numbers of segments: zip them by walk order.
  for (std::size_t r = 0; r + 1 < loops.size(); ++r) {
    const Loop &a = loops[r], &c = loops[r + 1];
    // The shorter diagonal of the two that could come next: the surface stays closest that way.
    const auto Closer = [&](std::uint32_t p, std::uint32_t q, std::uint32_t u, std::uint32_t v) {
      return glm::distance(b.Position(p), b.Position(q)) <= glm::distance(b.Position(u), b.Position(v));
    };
    std::size_t i = 0, k = 0;
    while (i + 1 < a.vertex.size() || k + 1 < c.vertex.size()) {
      const bool stepA = k + 1 == c.vertex.size() || (i + 1 < a.vertex.size() && Closer(a.vertex[i + 1], c.vertex[k],
                                                                                        a.vertex[i], c.vertex[k + 1]));
      if (stepA) {
        b.Triangle(a.vertex[i], a.vertex[i + 1], c.vertex[k]);
        ++i;
      } else {
        b.Triangle(a.vertex[i], c.vertex[k + 1], c.vertex[k]);
        ++k;
      }
    }
  }

  const Vec2 centre = Centroid(core);
  const std::uint32_t top = b.Add({centre.x, height / 2, centre.y}, {0, 1, 0}, uvOf(centre.x, centre.y));
  const std::uint32_t bottom = b.Add({centre.x, -height / 2, centre.y}, {0, -1, 0}, uvOf(centre.x, centre.y));
  for (std::size_t i = 0; i + 1 < loops.front().vertex.size(); ++i)
    b.Triangle(top, loops.front().vertex[i], loops.front().vertex[i + 1]);
  for (std::size_t i = 0; i + 1 < loops.back().vertex.size(); ++i)
    b.Triangle(bottom, loops.back().vertex[i], loops.back().vertex[i + 1]);
  return b.Build("rounded slab");
}

std::shared_ptr<Mesh> BevelledSlabMesh(const std::vector<Vec2>& footprint, float height, float cornerRadius,
                                       float bevel, const SlabFaces& faces) {
  CheckConvex(footprint);
  if (!(height > 0)) throw std::invalid_argument("slab height must be positive");
  if (footprint.size() > kMaxBevelCorners) throw std::invalid_argument("footprint has too many corners to bevel");
  const float radius = std::max(cornerRadius, 0.0f);
  const std::vector<Vec2> normals = EdgeNormals(footprint);
  auto outline = std::make_shared<BevelOutline>();
  outline->core = Inset(footprint, normals, radius);
  outline->normals = normals;
  outline->radius = radius;
  outline->bevel = std::clamp(bevel, 0.0f, std::min(radius, height / 2));
  const bool bevelled = outline->bevel > 0;
  if (faces.topHole) {
    if (bevelled) throw std::invalid_argument("a bevelled slab's top has no hole");
    if (faces.topHole->size() != footprint.size())
      throw std::invalid_argument("a slab's top hole must have as many corners as its footprint");
    CheckConvex(*faces.topHole);
  }
  const std::vector<Vec2>& core = outline->core;
  const std::size_t n = core.size();
  const float top = height / 2;
  MeshBuilder b;

  // The rounded outline by corner, each corner's points from its edge before to its edge after,
  // cut as finely as the rounded slab's rings.
  std::vector<std::vector<Vec2>> corners(n);
  for (const RimPoint& p : Rim(core, normals, radius, kBevelledChordError)) {
    auto& points = corners.at(static_cast<std::size_t>(p.order / 2) % n);
    if (points.empty() || glm::distance(points.back(), p.dir) > 1e-6f) points.push_back(p.dir);
  }
  // A point of the outline: where it is, and its offset from the core (its texture coordinate).
  const auto at = [&](std::size_t corner, Vec2 dir) { return core[corner] + dir * radius; };

  // A cap: the core, and round it a band whose every triangle has a corner of the core or an edge
  // of it for a side, so that the offset from the core is linear over each triangle: the shader
  // shades the bevel from its length. Its texture coordinates carry that offset.
  const auto cap = [&](float y) {
    const Vec3 up(0, y > 0 ? 1.0f : -1.0f, 0);
    std::vector<std::uint32_t> inner;
    for (const Vec2& c : core) inner.push_back(b.Add({c.x, y, c.y}, up, {0, 0}));
    for (std::size_t i = 1; i + 1 < n; ++i) b.Triangle(inner[0], inner[i], inner[i + 1]);
    std::vector<std::uint32_t> first(n), last(n);
    for (std::size_t i = 0; i < n; ++i) {
      std::uint32_t previous = 0;
      for (std::size_t k = 0; k < corners[i].size(); ++k) {
        const Vec2 d = corners[i][k], p = at(i, d);
        const std::uint32_t v = b.Add({p.x, y, p.y}, up, d * radius);
        if (k == 0) first[i] = v;
        if (k > 0) b.Triangle(inner[i], previous, v);
        previous = v;
      }
      last[i] = previous;
    }
    for (std::size_t i = 0; i < n; ++i) b.Quad(inner[i], last[i], first[(i + 1) % n], inner[(i + 1) % n]);
  };
  // A plain cap: the outline's polygon, or the ring between it and the hole, each point of the
  // outline joined to the hole's corner of its own corner.
  const auto plainCap = [&](float y, const std::vector<Vec2>* hole) {
    const Vec3 up(0, y > 0 ? 1.0f : -1.0f, 0);
    std::vector<std::uint32_t> ring;
    std::vector<std::size_t> cornerOf;
    for (std::size_t i = 0; i < n; ++i)
      for (const Vec2& d : corners[i]) {
        const Vec2 p = at(i, d);
        if (!ring.empty() && glm::distance(b.Position(ring.back()), Vec3(p.x, y, p.y)) < 1e-6f) continue;
        ring.push_back(b.Add({p.x, y, p.y}, up, d * radius));
        cornerOf.push_back(i);
      }
    const std::size_t count = ring.size();
    if (!hole) {
      for (std::size_t i = 1; i + 1 < count; ++i) b.Triangle(ring[0], ring[i], ring[i + 1]);
      return;
    }
    std::vector<std::uint32_t> inner;
    for (const Vec2& h : *hole) inner.push_back(b.Add({h.x, y, h.y}, up, {0, 0}));
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t j = (i + 1) % count;
      b.Triangle(ring[i], ring[j], inner[cornerOf[i]]);
      if (cornerOf[i] != cornerOf[j]) b.Triangle(ring[j], inner[cornerOf[j]], inner[cornerOf[i]]);
    }
  };
  if (bevelled) {
    cap(top);
    if (faces.bottom) cap(-top);
  } else {
    plainCap(top, faces.topHole);
    if (faces.bottom) plainCap(-top, nullptr);
  }

  // The wall, straight up and down round the outline, its normals smooth round the corners.
  std::vector<std::uint32_t> wallTop, wallBottom;
  for (std::size_t i = 0; i < n; ++i)
    for (const Vec2& d : corners[i]) {
      const Vec2 p = at(i, d);
      if (!wallTop.empty() && glm::distance(b.Position(wallTop.back()), Vec3(p.x, top, p.y)) < 1e-6f) continue;
      wallTop.push_back(b.Add({p.x, top, p.y}, {d.x, 0, d.y}, d * radius));
      wallBottom.push_back(b.Add({p.x, -top, p.y}, {d.x, 0, d.y}, d * radius));
    }
  for (std::size_t i = 0; i < wallTop.size(); ++i) {
    const std::size_t j = (i + 1) % wallTop.size();
    b.Quad(wallTop[i], wallTop[j], wallBottom[j], wallBottom[i]);
  }
  auto m = b.Build("bevelled slab");
  if (bevelled) m->bevel = std::move(outline);
  return m;
}

std::shared_ptr<Mesh> CellPrismMesh(CellShape shape, const CellMeshOptions& o) {
  const std::vector<Vec2> full = CellFootprint(shape);
  const std::vector<Vec2> inset = Inset(full, EdgeNormals(full), o.gap / 2);
  auto m = RoundedSlabMesh(inset, o.height, o.cornerRadius, o.bevel);
  m->name = ShapeName(shape) + " cell";
  return m;
}

std::shared_ptr<const Mesh> SharedCellPrism(CellShape shape) {
  static const ShapeMeshes meshes{CellPrismMesh(CellShape::Triangle), CellPrismMesh(CellShape::Square),
                                  CellPrismMesh(CellShape::Hexagon)};
  return OfShape(meshes, shape);
}

std::shared_ptr<Mesh> BevelledCellPrismMesh(CellShape shape, const CellMeshOptions& o) {
  const std::vector<Vec2> full = CellFootprint(shape);
  const std::vector<Vec2> inset = Inset(full, EdgeNormals(full), o.gap / 2);
  // Its bottom always stands inside the cell's back panel.
  auto m = BevelledSlabMesh(inset, o.height, o.cornerRadius, o.bevel, {.bottom = false});
  m->name = "bevelled " + ShapeName(shape) + " cell";
  return m;
}

std::shared_ptr<const Mesh> SharedBevelledCellPrism(CellShape shape) {
  static const ShapeMeshes meshes{BevelledCellPrismMesh(CellShape::Triangle), BevelledCellPrismMesh(CellShape::Square),
                                  BevelledCellPrismMesh(CellShape::Hexagon)};
  return OfShape(meshes, shape);
}

std::shared_ptr<Mesh> PanelMesh(Vec2 size, float thickness, float cornerRadius) {
  const Vec2 h = size * 0.5f;
  const float radius = std::min({cornerRadius, h.x * 0.999f, h.y * 0.999f});
  auto m = RoundedSlabMesh({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, thickness, radius,
                           std::min(thickness / 2, radius));
  m->name = "panel";
  return m;
}

std::shared_ptr<Mesh> QuadMesh() {
  MeshBuilder b;
  const Vec3 n(0, 0, -1);
  const auto v0 = b.Add({-0.5f, -0.5f, 0}, n, {0, 0});
  const auto v1 = b.Add({-0.5f, 0.5f, 0}, n, {0, 1});
  const auto v2 = b.Add({0.5f, 0.5f, 0}, n, {1, 1});
  const auto v3 = b.Add({0.5f, -0.5f, 0}, n, {1, 0});
  b.Quad(v0, v1, v2, v3);
  return b.Build("quad");
}

std::shared_ptr<const Mesh> SharedQuad() {
  static const std::shared_ptr<const Mesh> quad = QuadMesh();
  return quad;
}

std::shared_ptr<Mesh> PlaneMesh(float size) {
  MeshBuilder b;
  const float h = size / 2;
  const Vec3 n(0, 1, 0);
  const auto v0 = b.Add({-h, 0, -h}, n, {0, 0});
  const auto v1 = b.Add({-h, 0, h}, n, {0, 1});
  const auto v2 = b.Add({h, 0, h}, n, {1, 1});
  const auto v3 = b.Add({h, 0, -h}, n, {1, 0});
  b.Quad(v0, v1, v2, v3);
  return b.Build("plane");
}

std::shared_ptr<Mesh> CubeMesh() {
  MeshBuilder b;
  // Each face: its normal and two axes spanning it.
  const Vec3 faces[6][3] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                            {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                            {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
  for (const auto& f : faces) {
    const Vec3 c = f[0] * 0.5f, u = f[1] * 0.5f, v = f[2] * 0.5f;
    const auto v0 = b.Add(c - u - v, f[0], {0, 0});
    const auto v1 = b.Add(c - u + v, f[0], {0, 1});
    const auto v2 = b.Add(c + u + v, f[0], {1, 1});
    const auto v3 = b.Add(c + u - v, f[0], {1, 0});
    b.Quad(v0, v1, v2, v3);
  }
  return b.Build("cube");
}

}  // namespace engine::render
