// Procedural meshes: winding, closedness and the documented cell sizes; cell face sprites.
#include "engine/render/mesh_shapes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "engine/render/cell_sprite.hpp"
#include "engine/render/convex_polygon.hpp"

using namespace engine;
using namespace engine::render;

namespace {

const float kS3 = std::sqrt(3.0f);

struct Shape {
  const char* name;
  std::function<std::shared_ptr<const Mesh>()> build;
  bool closed;
};

const Shape kShapes[] = {
    {"triangle", [] { return CellPrismMesh(CellShape::Triangle); }, true},
    {"square", [] { return CellPrismMesh(CellShape::Square); }, true},
    {"hexagon", [] { return CellPrismMesh(CellShape::Hexagon); }, true},
    {"sharp square",
     [] {
       return CellPrismMesh(CellShape::Square, {0.5f, 0, 0, 0});
     },
     true},
    {"panel",
     [] {
       return PanelMesh({3, 2}, 0.2f, 0.3f);
     },
     true},
    {"bevelled hexagon slab", [] { return BevelledSlabMesh(CellFootprint(CellShape::Hexagon), 0.3f, 0.1f, 0.06f); },
     true},
    {"plain square slab", [] { return BevelledSlabMesh(CellFootprint(CellShape::Square), 0.3f, 0.1f, 0); }, true},
    {"bevelled triangle cell", [] { return BevelledCellPrismMesh(CellShape::Triangle); }, false},
    {"cube", [] { return CubeMesh(); }, true},
    {"quad", [] { return QuadMesh(); }, false},
    {"plane", [] { return PlaneMesh(4); }, false},
};

using Key = std::tuple<long, long, long>;
Key Quantise(Vec3 p) { return {std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)}; }

TEST(MeshShapes, TrianglesFaceOutwardClockwiseAndClosedShapesHaveNoHoles) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    const auto m = s.build();
    ASSERT_GT(m->triangleCount(), 0u);
    std::map<std::pair<Key, Key>, int> edges;
    const auto& p = m->positions();
    const auto& n = m->normals();
    const auto& idx = m->indices();
    for (std::size_t t = 0; t < idx.size(); t += 3) {
      const std::uint32_t a = idx[t], b = idx[t + 1], c = idx[t + 2];
      const Vec3 g = glm::cross(p[b] - p[a], p[c] - p[a]);
      ASSERT_GT(glm::length(g), 1e-7f);
      // Clockwise seen from outside in this left-handed world: the cross product points out.
      for (std::uint32_t v : {a, b, c}) {
        EXPECT_NEAR(glm::length(n[v]), 1, 1e-4f);
        EXPECT_GT(glm::dot(g, n[v]), 0) << "triangle " << t / 3;
      }
      for (auto [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}})
        ++edges[{Quantise(p[from]), Quantise(p[to])}];
    }
    if (!s.closed) continue;
    // Watertight and consistently wound: every edge is walked once each way.
    for (const auto& [e, count] : edges) {
      EXPECT_EQ(count, 1);
      const auto back = edges.find({e.second, e.first});
      EXPECT_TRUE(back != edges.end() && back->second == 1);
    }
  }
}

TEST(MeshShapes, PrismEdgesStayOnTheRoundedShapeWithinAFewThousandths) {
  // The shape the prism stands for: the core (the footprint set in by the gap and the corner
  // radius) grown by radius - bevel across and height / 2 - bevel up, then rounded by the bevel.
  const CellMeshOptions o;
  for (CellShape shape : {CellShape::Triangle, CellShape::Square, CellShape::Hexagon}) {
    SCOPED_TRACE(static_cast<int>(shape));
    const std::vector<Vec2> full = CellFootprint(shape);
    const std::vector<Vec2> normals = EdgeNormals(full);
    const std::vector<Vec2> core = Inset(full, normals, o.gap / 2 + o.cornerRadius);
    const auto distance = [&](Vec3 p) {
      const Vec2 q(SignedDistance({p.x, p.z}, core, normals) - (o.cornerRadius - o.bevel),
                   std::abs(p.y) - (o.height / 2 - o.bevel));
      return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - o.bevel;
    };
    const auto m = CellPrismMesh(shape, o);
    const auto& p = m->positions();
    const auto& idx = m->indices();
    float deepest = 0;
    for (std::size_t t = 0; t < idx.size(); t += 3)
      for (int e = 0; e < 3; ++e) {
        const Vec3 a = p[idx[t + e]], b = p[idx[t + (e + 1) % 3]];
        EXPECT_NEAR(distance(a), 0, 1e-4f);
        const float d = distance((a + b) * 0.5f);
        EXPECT_LT(d, 1e-4f);  // never outside
        deepest = std::min(deepest, d);
      }
    // No chord cuts deeper than the edge bevel's own two segments always did.
    EXPECT_GT(deepest, -0.0089f);
  }
}

TEST(MeshShapes, CellPrismsHaveTheDocumentedSizes) {
  const CellMeshOptions o;  // height 0.5, gap 0.06
  struct Case {
    CellShape shape;
    Vec3 min, max;  // NaN: not pinned (a rounded corner)
    Vec2 spacing;
  };
  const float nan = std::nanf("");
  const Case cases[] = {
      {CellShape::Square, {-0.47f, -0.25f, -0.47f}, {0.47f, 0.25f, 0.47f}, {1, 1}},
      {CellShape::Hexagon, {-0.47f, -0.25f, nan}, {0.47f, 0.25f, nan}, {1, kS3 / 2}},
      {CellShape::Triangle, {nan, -0.25f, -kS3 / 4 + 0.03f}, {nan, 0.25f, nan}, {0.5f, kS3 / 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    const auto m = CellPrismMesh(c.shape, o);
    for (int i = 0; i < 3; ++i) {
      if (!std::isnan(c.min[i])) {
        EXPECT_NEAR(m->boundsMin()[i], c.min[i], 1e-4f) << "axis " << i;
      }
      if (!std::isnan(c.max[i])) {
        EXPECT_NEAR(m->boundsMax()[i], c.max[i], 1e-4f) << "axis " << i;
      }
    }
    EXPECT_EQ(CellSpacing(c.shape), c.spacing);
    // Without a gap or rounding the prism fills its cell's footprint exactly.
    const auto full = CellPrismMesh(c.shape, {0.5f, 0, 0, 0});
    Vec2 lo(1e9f), hi(-1e9f);
    for (Vec2 corner : CellFootprint(c.shape)) {
      lo = glm::min(lo, corner);
      hi = glm::max(hi, corner);
    }
    EXPECT_NEAR(full->boundsMin().x, lo.x, 1e-5f);
    EXPECT_NEAR(full->boundsMax().z, hi.y, 1e-5f);
  }
  // Neighbours at the spacing meet edge to edge: flats 1 apart for squares and hexagons.
  EXPECT_NEAR(CellFootprint(CellShape::Hexagon)[1].x, 0.5f, 1e-6f);
  EXPECT_NEAR(CellFootprint(CellShape::Hexagon)[0].y, 1 / kS3, 1e-6f);
}

TEST(CellFaceSprite, CoversTheFootprintOfThePrism) {
  constexpr int kPpu = 100;
  for (CellShape shape : {CellShape::Triangle, CellShape::Square, CellShape::Hexagon}) {
    SCOPED_TRACE(static_cast<int>(shape));
    const auto sprite = CellFaceSprite(shape, {}, kPpu);
    const Texture& t = *sprite->texture;
    const auto prism = CellPrismMesh(shape);
    // World size of the whole cell; the picture's own pixels map back onto the cell's x and z.
    Vec2 lo(1e9f), hi(-1e9f);
    for (Vec2 c : CellFootprint(shape)) {
      lo = glm::min(lo, c);
      hi = glm::max(hi, c);
    }
    EXPECT_NEAR(sprite->size().x, hi.x - lo.x, 0.011f);
    const auto alphaAt = [&](float x, float z) {
      const int col = static_cast<int>((x - lo.x) * kPpu), row = static_cast<int>((hi.y - z) * kPpu);
      return t.GetPixel(col, row).a;
    };
    EXPECT_EQ(alphaAt(0, (prism->boundsMin().z + prism->boundsMax().z) / 2), 1.0f);
    EXPECT_EQ(alphaAt(lo.x + 0.005f, lo.y + 0.005f), 0.0f);     // a corner of the box, outside every shape
    EXPECT_EQ(alphaAt(prism->boundsMax().x + 0.02f, 0), 0.0f);  // beyond the prism's side
    EXPECT_EQ(alphaAt(prism->boundsMax().x - 0.03f, 0 + (shape == CellShape::Triangle ? -0.3f : 0)), 1.0f);
    // The pivot is the cell's centre.
    EXPECT_NEAR(sprite->pivot.x * static_cast<float>(t.width()) / kPpu + lo.x, 0, 0.011f);
    EXPECT_NEAR(sprite->pivot.y * static_cast<float>(t.height()) / kPpu + lo.y, 0, 0.011f);
  }
}

TEST(MeshShapes, SharedPrismsAreBuiltOnce) {
  EXPECT_EQ(SharedCellPrism(CellShape::Square), SharedCellPrism(CellShape::Square));
  EXPECT_NE(SharedCellPrism(CellShape::Square), SharedCellPrism(CellShape::Hexagon));
  EXPECT_EQ(SharedQuad(), SharedQuad());
}

TEST(MeshShapes, BadInputIsRefused) {
  EXPECT_THROW(RoundedSlabMesh({{0, 0}, {1, 0}, {0.2f, 0.2f}, {0, 1}}, 1, 0, 0), std::invalid_argument);  // not convex
  EXPECT_THROW(RoundedSlabMesh({{0, 0}, {1, 0}}, 1, 0, 0), std::invalid_argument);
  EXPECT_THROW(RoundedSlabMesh({{0, 0}, {0.1f, 0}, {0, 0.1f}}, 1, 0.2f, 0.1f), std::invalid_argument);  // too small
  EXPECT_THROW(RoundedSlabMesh({{0, 0}, {1, 0}, {0, 1}}, 0, 0, 0), std::invalid_argument);
  EXPECT_THROW(Mesh({{0, 0, 0}}, {{0, 1, 0}}, {{0, 0}}, {0, 0, 1}), std::invalid_argument);  // index out of range
  EXPECT_THROW(Mesh({{0, 0, 0}}, {}, {{0, 0}}, {}), std::invalid_argument);
  EXPECT_THROW(Mesh({{0, 0, 0}}, {{0, 1, 0}}, {{0, 0}}, {0, 0}), std::invalid_argument);
}

}  // namespace
