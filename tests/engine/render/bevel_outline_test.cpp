// Bevelled slabs: the offset from the core their caps carry, the normal the shader makes of it, their faces.
#include "engine/render/bevel_outline.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/convex_polygon.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_shapes.hpp"

using namespace engine;
using namespace engine::render;

namespace {

/// A 2 x 2 square rounded by 0.5 with a bevel of 0.2: its core is the square of side 1.
BevelOutline Square() {
  const std::vector<Vec2> footprint{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  const auto normals = EdgeNormals(footprint);
  return {Inset(footprint, normals, 0.5f), normals, 0.5f, 0.2f};
}

TEST(BevelOutline, OffsetFromTheCoreIsZeroInsideItAndPointsAwayFromItsNearestPoint) {
  const BevelOutline o = Square();
  struct Case {
    Vec2 p, offset;
  };
  const Case cases[] = {
      {{0, 0}, {0, 0}},
      {{0.4f, -0.3f}, {0, 0}},  // inside the core
      {{0.8f, 0.1f}, {0.3f, 0}},
      {{-0.2f, -0.9f}, {0, -0.4f}},  // beside an edge
      {{0.8f, 0.9f}, {0.3f, 0.4f}},  // beyond a corner: from the corner
  };
  for (const Case& c : cases) {
    const Vec2 got = OffsetFromCore(o, c.p);
    EXPECT_NEAR(got.x, c.offset.x, 1e-6f) << c.p.x << "," << c.p.y;
    EXPECT_NEAR(got.y, c.offset.y, 1e-6f) << c.p.x << "," << c.p.y;
  }
}

TEST(BevelOutline, CapNormalIsLevelUpToTheBandAndTurnsOutwardAcrossItAsAQuarterCircle) {
  const BevelOutline o = Square();  // the band runs from 0.3 to 0.5 off the core
  struct Case {
    Vec2 offset;
    bool top;
    Vec3 normal;
  };
  const float half = std::sqrt(0.75f);
  const Case cases[] = {
      {{0, 0}, true, {0, 1, 0}},
      {{0.3f, 0}, true, {0, 1, 0}},                              // the band's inner edge
      {{0.4f, 0}, true, {0.5f, half, 0}},                        // half-way: sin 30 degrees outward
      {{0, -0.5f}, true, {0, 0, -1}},                            // the outline: straight out
      {{0.3f * 0.6f, 0.3f * 0.8f}, true, {0, 1, 0}},             // a corner, at the band's inner edge
      {{0.4f * 0.6f, 0.4f * 0.8f}, false, {0.3f, -half, 0.4f}},  // the bottom turns down
      {{0.9f, 0}, true, {1, 0, 0}},                              // beyond the outline: as at it
  };
  for (const Case& c : cases) {
    const Vec3 n = CapNormal(o, c.offset, c.top);
    EXPECT_NEAR(glm::length(n), 1, 1e-5f);
    EXPECT_NEAR(glm::distance(n, c.normal), 0, 1e-5f) << c.offset.x << "," << c.offset.y;
  }
  BevelOutline flat = o;
  flat.bevel = 0;
  EXPECT_EQ(CapNormal(flat, {0.45f, 0}, true), Vec3(0, 1, 0));
}

TEST(BevelledSlab, CapsCarryTheirOffsetFromTheCoreAndTheOutlineIsTheRoundedOnes) {
  for (CellShape shape : {CellShape::Triangle, CellShape::Square, CellShape::Hexagon}) {
    SCOPED_TRACE(static_cast<int>(shape));
    const auto m = BevelledCellPrismMesh(shape);
    ASSERT_TRUE(m->bevel);
    const BevelOutline& o = *m->bevel;
    const CellMeshOptions options;
    EXPECT_FLOAT_EQ(o.radius, options.cornerRadius);
    EXPECT_FLOAT_EQ(o.bevel, options.bevel);
    for (std::size_t i = 0; i < m->vertexCount(); ++i) {
      const Vec3 p = m->positions()[i];
      const Vec2 offset = OffsetFromCore(o, {p.x, p.z});
      // Every point lies on or inside the rounded outline; the shader reads the offset from the
      // texture coordinate, and interpolating it is exact only if each triangle has a corner or
      // an edge of the core for a side, which the caps' vertices show by carrying the offset.
      EXPECT_LE(glm::length(offset), o.radius + 1e-5f);
      if (std::abs(m->normals()[i].y) > 0.5f) {
        EXPECT_NEAR(glm::distance(m->uvs()[i], offset), 0, 1e-5f) << "vertex " << i;
      } else {
        EXPECT_NEAR(glm::length(offset), o.radius, 1e-5f);  // the wall stands on the outline
      }
    }
    // The cell's prism has no bottom (it stands inside the back panel) and a third of the triangles.
    for (const Vec3& n : m->normals()) EXPECT_GT(n.y, -0.5f);
    EXPECT_LT(m->triangleCount() * 3, CellPrismMesh(shape)->triangleCount());
  }
}

TEST(BevelledSlab, ATopHoleLeavesOutJustTheHole) {
  const std::vector<Vec2> footprint = CellFootprint(CellShape::Hexagon);
  const std::vector<Vec2> hole = Inset(footprint, EdgeNormals(footprint), 0.15f);
  const auto m = BevelledSlabMesh(footprint, 0.2f, 0.1f, 0, {.topHole = &hole});
  EXPECT_FALSE(m->bevel);
  const auto area = [](const std::vector<Vec2>& poly) {
    float a = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
      a += p.x * q.y - q.x * p.y;
    }
    return std::abs(a) / 2;
  };
  float top = 0, bottom = 0;
  const auto& p = m->positions();
  const auto& idx = m->indices();
  for (std::size_t t = 0; t < idx.size(); t += 3) {
    const Vec3 a = p[idx[t]], b = p[idx[t + 1]], c = p[idx[t + 2]];
    if (std::abs(m->normals()[idx[t]].y) < 0.5f) continue;  // the wall
    const float s = glm::length(glm::cross(b - a, c - a)) / 2;
    (a.y > 0 ? top : bottom) += s;
    if (a.y > 0) {
      const Vec3 centre = (a + b + c) / 3.0f;
      EXPECT_GT(SignedDistance({centre.x, centre.z}, hole, EdgeNormals(hole)), 0) << "a top triangle in the hole";
    }
  }
  EXPECT_NEAR(top, bottom - area(hole), 1e-4f);
  EXPECT_GT(bottom, area(footprint) - 0.02f);
}

TEST(BevelledSlab, BadInputIsRefused) {
  const std::vector<Vec2> square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  const std::vector<Vec2> triangle{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
  std::vector<Vec2> many;
  for (int i = 0; i < 9; ++i) many.emplace_back(std::cos(i * 0.698f), -std::sin(i * 0.698f));
  EXPECT_THROW(BevelledSlabMesh(square, 0.2f, 0.1f, 0.05f, {.topHole = &triangle}), std::invalid_argument);
  EXPECT_THROW(BevelledSlabMesh(square, 0.2f, 0.1f, 0, {.topHole = &triangle}), std::invalid_argument);
  EXPECT_THROW(BevelledSlabMesh(many, 0.2f, 0.1f, 0.05f), std::invalid_argument);
  EXPECT_THROW(BevelledSlabMesh(square, 0, 0.1f, 0.05f), std::invalid_argument);
  EXPECT_NO_THROW(BevelledSlabMesh(square, 0.2f, 0, 0));
}

}  // namespace
