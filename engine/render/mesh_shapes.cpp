// Procedural meshes: the rounded-slab generator behind the cell prisms and panels, and the flat shapes.
#include "engine/render/mesh_shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/render/convex_polygon.hpp"

namespace engine::render {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kCornerStep = kPi / 6;  // at most 30 degrees per segment round a corner
constexpr int kArcSegments = 2;         // segments of each edge bevel's quarter circle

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
  Vec2 core;  // corner of the inset core polygon
  Vec2 dir;   // outward direction of the rounding here
};

/// The rim walked once round: at each core corner the direction turns from the normal of the
/// edge before to the normal of the edge after; straight walls lie between consecutive corners.
std::vector<RimPoint> Rim(const std::vector<Vec2>& core, const std::vector<Vec2>& normals) {
  std::vector<RimPoint> rim;
  const std::size_t n = core.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 n1 = normals[(i + n - 1) % n], n2 = normals[i];
    const float a1 = std::atan2(n1.y, n1.x);
    float turn = std::atan2(n2.y, n2.x) - a1;
    while (turn > kPi) turn -= 2 * kPi;
    while (turn <= -kPi) turn += 2 * kPi;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(turn) / kCornerStep - 1e-4f)));
    for (int s = 0; s <= steps; ++s) {
      const float a = a1 + turn * static_cast<float>(s) / static_cast<float>(steps);
      rim.push_back({core[i], Vec2(std::cos(a), std::sin(a))});
    }
  }
  return rim;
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
  const std::vector<RimPoint> rim = Rim(core, normals);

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
  for (int j = 0; j <= kArcSegments; ++j) {
    const float t = kPi / 2 * (1 - static_cast<float>(j) / kArcSegments);
    rings.push_back({std::cos(t), std::sin(t), yc});
  }
  for (int j = 0; j <= kArcSegments; ++j) {
    const float t = -kPi / 2 * static_cast<float>(j) / kArcSegments;
    rings.push_back({std::cos(t), std::sin(t), -yc});
  }

  MeshBuilder b;
  const std::size_t n = rim.size();
  std::vector<std::uint32_t> grid;
  for (const Ring& r : rings)
    for (const RimPoint& p : rim) {
      const Vec2 xz = p.core + p.dir * (radius - rho + rho * r.cosT);
      grid.push_back(b.Add({xz.x, r.yCentre + rho * r.sinT, xz.y}, {p.dir.x * r.cosT, r.sinT, p.dir.y * r.cosT},
                           uvOf(xz.x, xz.y)));
    }
  for (std::size_t r = 0; r + 1 < rings.size(); ++r)
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t k = (i + 1) % n;
      b.Quad(grid[r * n + i], grid[(r + 1) * n + i], grid[(r + 1) * n + k], grid[r * n + k]);
    }

  const Vec2 c = Centroid(core);
  const std::uint32_t top = b.Add({c.x, height / 2, c.y}, {0, 1, 0}, uvOf(c.x, c.y));
  const std::uint32_t bottom = b.Add({c.x, -height / 2, c.y}, {0, -1, 0}, uvOf(c.x, c.y));
  const std::size_t last = (rings.size() - 1) * n;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t k = (i + 1) % n;
    b.Triangle(top, grid[i], grid[k]);
    b.Triangle(bottom, grid[last + i], grid[last + k]);
  }
  return b.Build("rounded slab");
}

std::shared_ptr<Mesh> CellPrismMesh(CellShape shape, const CellMeshOptions& o) {
  const std::vector<Vec2> full = CellFootprint(shape);
  const std::vector<Vec2> inset = Inset(full, EdgeNormals(full), o.gap / 2);
  auto m = RoundedSlabMesh(inset, o.height, o.cornerRadius, o.bevel);
  m->name = shape == CellShape::Triangle ? "triangle cell"
            : shape == CellShape::Square ? "square cell"
                                         : "hexagon cell";
  return m;
}

std::shared_ptr<const Mesh> SharedCellPrism(CellShape shape) {
  static const std::shared_ptr<const Mesh> triangle = CellPrismMesh(CellShape::Triangle);
  static const std::shared_ptr<const Mesh> square = CellPrismMesh(CellShape::Square);
  static const std::shared_ptr<const Mesh> hexagon = CellPrismMesh(CellShape::Hexagon);
  switch (shape) {
    case CellShape::Triangle:
      return triangle;
    case CellShape::Square:
      return square;
    case CellShape::Hexagon:
      return hexagon;
  }
  throw std::invalid_argument("unknown cell shape " + std::to_string(static_cast<int>(shape)));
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
