// Ray casts: closest hit, layer masks, disabled and inactive colliders, distance, shapes and poses.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/physics/convex_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace physics_test {
namespace {

constexpr float kTol = 1e-3f;

// Clears the bit of value 4, which is layer 2, and leaves the other 31 layers on.
static_assert(kDefaultRaycastLayers == ~std::uint32_t{4});
// Layers 3 and 5 give 8 + 32 = 40, which is 0x28.
static_assert(LayerMask(3, 5) == 0x28u);
// Layer 31 is the last valid one. Asking about a layer outside 0 to 31 answers false, whereas
// building a mask from one throws.
static_assert(InLayerMask(31, LayerMask(31)) && !InLayerMask(32, kAllLayers) && !InLayerMask(-1, kAllLayers));

TEST(LayerMaskTest, RejectsLayersOutsideTheRange) {
  EXPECT_THROW(LayerMask(32), std::out_of_range);
  EXPECT_THROW(LayerMask(-1), std::out_of_range);
}

TEST_F(PhysicsTest, HitsTheClosestColliderWithPointNormalAndDistance) {
  GameObject& far = Box("far", {0, 0, 10});  // made first: order must not matter
  GameObject& near = Box("near", {0, 0, 5});
  // No step has run yet: colliders that are new to the world can be hit straight away.
  auto hit = CastForward({0, 0, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject.Get(), &near);
  EXPECT_EQ(hit->collider.Get(), near.GetComponent<BoxCollider>());
  // Without a body on the object the hit still names its collider, and the rigidbody handle reads
  // as none.
  EXPECT_FALSE(hit->rigidbody);
  // The box is one unit deep around z = 5, so its near face lies at 4.5.
  EXPECT_NEAR(hit->distance, 4.5f, kTol);
  EXPECT_NEAR(hit->point.z, 4.5f, kTol);
  EXPECT_NEAR(hit->point.x, 0.0f, kTol);
  // The normal points out of the face, back towards the ray's origin.
  EXPECT_NEAR(hit->normal.z, -1.0f, kTol);
  (void)far;
}

TEST_F(PhysicsTest, NearColliderThatDoesNotCountLetsTheRayThrough) {
  struct Case {
    const char* what;
    // Runs after the world has stepped with both boxes in place, so the change must reach the next
    // ray without another step.
    std::function<void(GameObject& near, GameObject& holder)> apply;
    std::uint32_t mask;
  };
  const std::vector<Case> cases = {
      {"collider disabled", [](GameObject& n, GameObject&) { n.GetComponent<BoxCollider>()->SetEnabled(false); },
       kDefaultRaycastLayers},
      {"object inactive", [](GameObject& n, GameObject&) { n.SetActive(false); }, kDefaultRaycastLayers},
      {"parent inactive", [](GameObject&, GameObject& h) { h.SetActive(false); }, kDefaultRaycastLayers},
      {"other layer", [](GameObject& n, GameObject&) { n.SetLayer(5); }, LayerMask(0)},
      {"ignore-raycast layer, default mask", [](GameObject& n, GameObject&) { n.SetLayer(kIgnoreRaycastLayer); },
       kDefaultRaycastLayers},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own world and scene, so a disabled or relayered box cannot affect the
    // next case. The services are declared first and so outlive the scene.
    StandaloneServices services;
    PhysicsWorld& w = services.physics;
    Scene s(services.services());
    GameObject& holder = s.CreateObject("holder");
    GameObject& near = s.CreateObject("near", &holder.transform());
    near.transform().SetPosition({0, 0, 5});
    near.AddComponent<BoxCollider>();
    GameObject& far = s.CreateObject("far");
    far.transform().SetPosition({0, 0, 10});
    far.AddComponent<BoxCollider>();
    w.Step();
    c.apply(near, holder);
    auto hit = w.Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100, c.mask);
    ASSERT_TRUE(hit);
    // The ray must pass through the near box and go on to the far one, not merely report no hit.
    EXPECT_EQ(hit->gameObject.Get(), &far);
  }
}

TEST_F(PhysicsTest, ReenabledColliderIsHitAgain) {
  GameObject& near = Box("near", {0, 0, 5});
  auto& collider = *near.GetComponent<BoxCollider>();
  collider.SetEnabled(false);
  EXPECT_FALSE(CastForward({0, 0, 0}));
  collider.SetEnabled(true);
  // Switching the object off and on takes the collider out of the queries and back by a second
  // route, besides its own enabled flag.
  near.SetActive(false);
  near.SetActive(true);
  auto hit = CastForward({0, 0, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject.Get(), &near);
}

TEST_F(PhysicsTest, MaskThatMatchesNothingAndTooShortRaysMiss) {
  Box("a", {0, 0, 5}).SetLayer(3);
  // The box sits on layer 3, so a mask of layer 4 misses it at any distance.
  EXPECT_FALSE(CastForward({0, 0, 0}, 100, LayerMask(4)));
  EXPECT_TRUE(CastForward({0, 0, 0}, 100, LayerMask(3)));
  // The near face is at 4.5, so a reach of 4.4 falls just short and 4.6 just gets there.
  EXPECT_FALSE(CastForward({0, 0, 0}, 4.4f));
  EXPECT_TRUE(CastForward({0, 0, 0}, 4.6f));
  EXPECT_TRUE(CastForward({0, 0, 0}, PhysicsWorld::kUnlimited));
}

TEST_F(PhysicsTest, ColliderContainingTheOriginIsSkipped) {
  // The ray starts inside this box, and the side it leaves through does not count as a hit either.
  Box("around", {0, 0, 0}, {2, 2, 2});
  GameObject& ahead = Box("ahead", {0, 0, 5});
  auto hit = CastForward({0, 0, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject.Get(), &ahead);
}

TEST_F(PhysicsTest, DirectionIsNormalisedAndBadRaysHitNothing) {
  Box("a", {0, 0, 5});
  // The direction has length 7, but distance is still measured in world units; counted in lengths
  // of the direction it would be about 0.64.
  auto hit = world.Raycast(Ray{{0, 0, 0}, {0, 0, 7}}, 100);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.5f, kTol);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A zero direction, a NaN in origin, direction or reach, and a negative reach give an empty
  // result rather than an exception.
  EXPECT_FALSE(world.Raycast(Ray{{0, 0, 0}, {0, 0, 0}}, 100));
  EXPECT_FALSE(world.Raycast(Ray{{nan, 0, 0}, {0, 0, 1}}, 100));
  EXPECT_FALSE(world.Raycast(Ray{{0, 0, 0}, {0, nan, 1}}, 100));
  EXPECT_FALSE(world.Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, -1));
  EXPECT_FALSE(world.Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, nan));
}

TEST_F(PhysicsTest, TriggersAreHit) {
  GameObject& t = Box("trigger", {0, 0, 5});
  // A ray treats a trigger like a solid collider, so callers that want solids only must filter the
  // hits themselves.
  t.GetComponent<BoxCollider>()->SetTrigger(true);
  world.Step();
  auto hit = CastForward({0, 0, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject.Get(), &t);
}

TEST_F(PhysicsTest, RaycastAllListsEveryHitNearestFirst) {
  // Made out of order, so the sorted result cannot come from the order of creation.
  GameObject& c = Box("c", {0, 0, 12});
  GameObject& a = Box("a", {0, 0, 4});
  GameObject& b = Box("b", {0, 0, 8});
  // Lies five units to the side of the ray and must not appear in the list.
  Box("aside", {5, 0, 8});
  const auto hits = world.RaycastAll(Ray{{0, 0, 0}, {0, 0, 1}}, 100);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject.Get(), &a);
  EXPECT_EQ(hits[1].gameObject.Get(), &b);
  EXPECT_EQ(hits[2].gameObject.Get(), &c);
  EXPECT_NEAR(hits[2].distance, 11.5f, kTol);
}

// The near face of each shape, placed at z = 5 under a parent scaled by `scale`.
TEST_F(PhysicsTest, ShapesScaleWithTheTransform) {
  // The corners of a unit cube, so the convex cases must give the same faces as a box of size 1.
  const std::vector<Vec3> cube = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
                                  {0.5f, 0.5f, -0.5f},   {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f},
                                  {-0.5f, 0.5f, 0.5f},   {0.5f, 0.5f, 0.5f}};
  struct Case {
    const char* what;
    std::function<void(GameObject&)> add;
    Vec3 scale;
    // World z of the face the ray meets, with the shape's object at z = 5. A box scaled by 3 in z
    // reaches 1.5 forward, giving 3.5. A centre offset of 1 under scale 2 moves the box to 7, and
    // its half depth of 1 gives 6. A sphere of radius 0.5 under (4, 1, 1) grows to radius 2 on all
    // axes, giving 3.
    float nearFace;
  };
  const std::vector<Case> cases = {
      {"box", [](GameObject& g) { g.AddComponent<BoxCollider>(); }, {1, 1, 1}, 4.5f},
      {"box scaled", [](GameObject& g) { g.AddComponent<BoxCollider>(); }, {1, 1, 3}, 3.5f},
      {"box centre scaled",
       [](GameObject& g) { g.AddComponent<BoxCollider>(Vec3(0, 0, 1), Vec3(1)); },
       {2, 2, 2},
       6.0f},
      {"sphere", [](GameObject& g) { g.AddComponent<SphereCollider>(Vec3(0), 0.5f); }, {1, 1, 1}, 4.5f},
      {"sphere uses the largest axis",
       [](GameObject& g) { g.AddComponent<SphereCollider>(Vec3(0), 0.5f); },
       {4, 1, 1},
       3.0f},
      {"convex", [&cube](GameObject& g) { g.AddComponent<ConvexCollider>(cube); }, {1, 1, 1}, 4.5f},
      {"convex scaled", [&cube](GameObject& g) { g.AddComponent<ConvexCollider>(cube); }, {2, 2, 2}, 4.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StandaloneServices services;
    PhysicsWorld& w = services.physics;
    Scene s(services.services());
    GameObject& parent = s.CreateObject("parent");
    parent.transform().SetLocalScale(c.scale);
    GameObject& go = s.CreateObject("shape", &parent.transform());
    // Sets the world position, so the parent's scale changes the size of the shape but not its
    // place. As a local position, 5 would land at z = 15 under a z scale of 3.
    go.transform().SetPosition({0, 0, 5});
    c.add(go);
    w.Step();
    auto hit = w.Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.z, c.nearFace, kTol);
    EXPECT_NEAR(hit->normal.z, -1.0f, kTol);
  }
}

TEST_F(PhysicsTest, HexagonPrismIsHitOnItsTopFace) {
  // A flat hexagonal prism 0.2 high, seen from above as the board camera sees a cell.
  std::vector<Vec3> points;
  // Six corners on a circle of radius 1, 60 degrees apart, each added once for the bottom and once
  // for the top: twelve points in all.
  for (int i = 0; i < 6; ++i) {
    const float a = static_cast<float>(i) * 60.0f * kDeg2Rad;
    points.push_back({std::cos(a), -0.1f, std::sin(a)});
    points.push_back({std::cos(a), 0.1f, std::sin(a)});
  }
  GameObject& cell = scene.CreateObject("cell");
  cell.transform().SetPosition({2, 0, 3});
  cell.transform().SetEulerAngles({0, 30, 0});
  cell.AddComponent<ConvexCollider>(points);
  // Comes down at (0.3, 0.2) from the cell's centre, well within the apothem of about 0.87, so the
  // flat top at y = 0.1 answers.
  auto hit = world.Raycast(Ray{{2.3f, 10, 3.2f}, {0, -1, 0}}, 100);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 0.1f, kTol);
  EXPECT_NEAR(hit->normal.y, 1.0f, kTol);
  // Here the offset is 1.2 in x, more than the corner radius of 1, so the ray misses however the
  // cell is turned.
  EXPECT_FALSE(world.Raycast(Ray{{3.2f, 10, 3.0f}, {0, -1, 0}}, 100));  // beyond the apothem
}

TEST_F(PhysicsTest, BoardOfSharedHullsAnswersEveryCellAndFollowsItsParent) {
  // One template's cells: the same points, so one hull for all; each still answers where it is.
  const std::vector<Vec3> points{{-0.5f, -0.1f, -0.5f}, {0.5f, -0.1f, -0.5f}, {0.5f, -0.1f, 0.5f}, {-0.5f, -0.1f, 0.5f},
                                 {-0.5f, 0.1f, -0.5f},  {0.5f, 0.1f, -0.5f},  {0.5f, 0.1f, 0.5f},  {-0.5f, 0.1f, 0.5f}};
  GameObject& board = scene.CreateObject("board");
  std::vector<GameObject*> cells;
  for (int x = 0; x < 4; ++x) {
    GameObject& cell = scene.CreateObject("cell", &board.transform());
    // Cells are one unit wide and two apart, which leaves a gap of one unit between neighbours,
    // such as x from 0.5 to 1.5.
    cell.transform().SetLocalPosition({static_cast<float>(x) * 2, 0, 0});
    cell.AddComponent<ConvexCollider>(points);
    cells.push_back(&cell);
  }
  // Looks straight down from y = 10, so the hit's y is the height of the top face under that
  // point.
  auto down = [&](float x, float z) { return world.Raycast(Ray{{x, 10, z}, {0, -1, 0}}, 100); };
  world.Step();
  for (int x = 0; x < 4; ++x) {
    auto hit = down(static_cast<float>(x) * 2, 0);
    ASSERT_TRUE(hit) << x;
    // Cells that share a hull must still be told apart: the hit names the cell standing at that x.
    EXPECT_EQ(hit->gameObject.Get(), cells[static_cast<std::size_t>(x)]);
    EXPECT_NEAR(hit->point.y, 0.1f, kTol);
  }
  EXPECT_FALSE(down(1, 0));  // between two cells
  // Only the parent moves: every cell follows at the next step.
  board.transform().SetPosition({0, 1, 5});
  world.Step();
  // The row now spans z from 4.5 to 5.5, so nothing may be left at its old place.
  EXPECT_FALSE(down(0, 0));
  // The tops rise with the board: 1 + 0.1 = 1.1.
  for (int x = 0; x < 4; ++x) EXPECT_NEAR(down(static_cast<float>(x) * 2, 5)->point.y, 1.1f, kTol) << x;
  // A cell whose points change gets its own hull; the others keep theirs.
  std::vector<Vec3> tall = points;
  // Half the height grows from 0.1 to 0.5, which puts this cell's top at 1 + 0.5 = 1.5 while its
  // neighbour at x = 4 stays at 1.1.
  for (Vec3& p : tall) p.y *= 5;
  cells[1]->GetComponent<ConvexCollider>()->SetPoints(tall);
  world.Step();
  EXPECT_NEAR(down(2, 5)->point.y, 1.5f, kTol);
  EXPECT_NEAR(down(4, 5)->point.y, 1.1f, kTol);
  // A dynamic body still lands on the sleeping static cells.
  Rigidbody& cube = Cube("cube", {6, 3, 5});
  Steps(100);
  // The cube comes to rest on the last cell: top face at 1.1 plus its own half height of 0.5. The
  // tolerance is wider than for rays because a simulated body settles only approximately.
  EXPECT_NEAR(cube.transform().position().y, 1.6f, 0.05f);
}

TEST_F(PhysicsTest, PosesSyncAtTheStepButFreshCollidersAnswerAtOnce) {
  GameObject& board = scene.CreateObject("board");
  GameObject& cell = Box("cell", {0, 0, 0}, {1, 1, 1}, &board.transform());
  // Built, then moved into place before any step: the first ray must find it there.
  board.transform().SetPosition({0, 0, 5});
  auto first = CastForward({0, 0, 0});
  ASSERT_TRUE(first);
  EXPECT_NEAR(first->point.z, 4.5f, kTol);

  world.Step();
  // From the first step on, moving the transform alone does not move the collider the ray sees.
  cell.transform().SetPosition({0, 0, 9});
  auto stale = CastForward({0, 0, 0});  // moved since the step: still queried at its old pose
  ASSERT_TRUE(stale);
  EXPECT_NEAR(stale->point.z, 4.5f, kTol);
  world.Step();
  auto moved = CastForward({0, 0, 0});
  ASSERT_TRUE(moved);
  EXPECT_NEAR(moved->point.z, 8.5f, kTol);

  cell.transform().SetPosition({0, 0, 20});
  // Brings the colliders to their current poses without a simulation step, for a caller that must
  // query right after a move.
  world.SyncTransforms();
  auto synced = CastForward({0, 0, 0});
  ASSERT_TRUE(synced);
  EXPECT_NEAR(synced->point.z, 19.5f, kTol);
}

TEST_F(PhysicsTest, ShapeChangesTakeEffectAtTheNextStep) {
  GameObject& go = Box("box", {0, 0, 5});
  world.Step();
  go.GetComponent<BoxCollider>()->SetSize({1, 1, 3});
  // The new depth of 3 is not in effect yet, so the old face at 4.5 still answers.
  EXPECT_NEAR(CastForward({0, 0, 0})->point.z, 4.5f, kTol);
  world.Step();
  // Half of 3 is 1.5, so the face comes forward to 3.5.
  EXPECT_NEAR(CastForward({0, 0, 0})->point.z, 3.5f, kTol);
  go.transform().SetLocalScale({1, 1, 2});
  world.Step();
  // Scale multiplies the size: 3 times 2 is 6 deep, and 5 - 3 = 2.
  EXPECT_NEAR(CastForward({0, 0, 0})->point.z, 2.0f, kTol);
}

TEST_F(PhysicsTest, ColliderOnABodyReportsTheBody) {
  Rigidbody& body = Cube("body", {0, 0, 5});
  body.SetKinematic(true);
  auto hit = CastForward({0, 0, 0});
  ASSERT_TRUE(hit);
  // The hit carries the body directly, and its collider leads to the same one.
  EXPECT_EQ(hit->rigidbody.Get(), &body);
  EXPECT_EQ(hit->collider->attachedRigidbody().Get(), &body);
  EXPECT_NEAR(hit->point.z, 4.5f, kTol);
}

TEST(ColliderInputTest, RejectsNonFiniteGeometry) {
  const float inf = std::numeric_limits<float>::infinity();
  // These colliders belong to no object or world: the setters check their values themselves,
  // before any shape is built.
  BoxCollider box;
  EXPECT_THROW(box.SetSize({1, inf, 1}), std::invalid_argument);
  SphereCollider sphere;
  EXPECT_THROW(sphere.SetRadius(std::nanf("")), std::invalid_argument);
  ConvexCollider convex;
  EXPECT_THROW(convex.SetPoints({{0, 0, 0}, {inf, 0, 0}}), std::invalid_argument);
}

TEST_F(PhysicsTest, EmptyConvexColliderHitsNothing) {
  GameObject& go = scene.CreateObject("empty");
  go.transform().SetPosition({0, 0, 5});
  // With no points there is no hull to hit, yet the step accepts the collider and the world still
  // counts it.
  go.AddComponent<ConvexCollider>();
  world.Step();
  EXPECT_FALSE(CastForward({0, 0, 0}));
  EXPECT_EQ(world.colliderCount(), 1u);
}

}  // namespace
}  // namespace physics_test
