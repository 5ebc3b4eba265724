// Rigid bodies: gravity, force modes, torque, kinematic bodies, contacts and the bomb throw.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <vector>

#include "tests/engine/physics/physics_fixture.hpp"

namespace physics_test {
namespace {

constexpr float kG = 9.81f;
// The step is 0.02 s, so 50 steps make the one second that the first test checks against.
constexpr float kDt = kStepSeconds;

TEST_F(PhysicsTest, DynamicBodyFallsUnderGravityAndWritesItsPoseBack) {
  Rigidbody& body = Cube("cube", {1, 10, 2});
  constexpr int kSteps = 50;
  // With 50 steps of 0.02 s the drop is 9.81 · 0.0004 · 1275 ≈ 5.003, while ½gt² gives 4.905. The
  // gap of 0.098 is why the second height check needs a tolerance as wide as 0.1.
  Steps(kSteps);
  // Velocity first, then position, per step: y drops by g·dt²·N(N+1)/2, close to ½gt².
  const float expectedDrop = kG * kDt * kDt * kSteps * (kSteps + 1) / 2.0f;
  const Vec3 p = body.transform().position();
  EXPECT_NEAR(p.y, 10.0f - expectedDrop, 1e-3f);
  EXPECT_NEAR(10.0f - p.y, 0.5f * kG * 1.0f, 0.1f);
  EXPECT_NEAR(p.x, 1.0f, 1e-5f);
  EXPECT_NEAR(p.z, 2.0f, 1e-5f);
  EXPECT_NEAR(body.velocity().y, -kG * kDt * kSteps, 1e-3f);
}

TEST_F(PhysicsTest, BodiesAreKinematicUntilMadeDynamic) {
  GameObject& go = Box("cell", {0, 5, 0});
  Rigidbody& body = go.AddComponent<Rigidbody>();
  EXPECT_TRUE(body.isKinematic());
  EXPECT_FLOAT_EQ(body.mass(), 1.0f);
  EXPECT_FLOAT_EQ(body.drag(), 0.0f);
  EXPECT_FLOAT_EQ(body.angularDrag(), 0.05f);
  EXPECT_TRUE(body.useGravity());
  EXPECT_FLOAT_EQ(body.maxAngularVelocity(), 7.0f);
  // Gravity is already on here, so standing still shows that the kinematic state alone holds the
  // body.
  Steps(10);
  EXPECT_EQ(go.transform().position(), Vec3(0, 5, 0));
  // Gravity goes off before the body turns dynamic, so the switch itself can be seen to add no
  // motion. With gravity back on, one step lowers it by only about 0.004, hence the plain
  // less-than check.
  body.SetUseGravity(false);
  body.SetKinematic(false);
  Steps(10);
  EXPECT_NEAR(glm::length(go.transform().position() - Vec3(0, 5, 0)), 0.0f, 1e-6f);
  body.SetUseGravity(true);
  Steps(1);
  EXPECT_LT(go.transform().position().y, 5.0f);
}

TEST_F(PhysicsTest, ForceModesChangeVelocityAsDocumented) {
  struct Case {
    ForceMode mode;
    float expected;  // Δv for a force of 10 on a mass of 2
  };
  // Force and Acceleration are scaled by the step, Force and Impulse are divided by the mass. The
  // four results are 0.1, 5, 0.2 and 10.
  const std::vector<Case> cases = {
      {ForceMode::Force, 10 * kDt / 2},
      {ForceMode::Impulse, 10.0f / 2},
      {ForceMode::Acceleration, 10 * kDt},
      {ForceMode::VelocityChange, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Each mode gets its own world and scene, so no body or leftover force from one case can reach
    // the next.
    StandaloneServices services;
    PhysicsWorld& w = services.physics;
    Scene s(services.services());
    GameObject& go = s.CreateObject("cube");
    go.AddComponent<BoxCollider>();
    auto& body = go.AddComponent<Rigidbody>();
    body.SetKinematic(false);
    body.SetUseGravity(false);
    body.SetMass(2);
    body.AddForce({10, 0, 0}, c.mode);
    EXPECT_EQ(body.velocity(), Vec3(0));  // gathered until the step
    w.Step();
    EXPECT_NEAR(body.velocity().x, c.expected, 1e-5f);
    // The new velocity already moves the body in the same step: VelocityChange gives 10 · 0.02 =
    // 0.2 of travel at once.
    EXPECT_NEAR(go.transform().position().x, c.expected * kDt, 1e-5f);
    w.Step();  // applied once, then cleared
    EXPECT_NEAR(body.velocity().x, c.expected, 1e-5f);
  }
}

TEST_F(PhysicsTest, ForcesAccumulateUntilTheStep) {
  Rigidbody& body = Cube("cube", {0, 0, 0});
  body.SetUseGravity(false);
  body.AddForce({50, 0, 0});
  body.AddForce({50, 0, 0});
  // Modes may be mixed before one step. The two forces sum to 100 and give 2 on x, while the
  // velocity change reaches z as 3, not scaled by the step.
  body.AddForce({0, 0, 3}, ForceMode::VelocityChange);
  world.Step();
  EXPECT_NEAR(body.velocity().x, 100 * kDt, 1e-5f);
  EXPECT_NEAR(body.velocity().z, 3.0f, 1e-5f);
}

TEST_F(PhysicsTest, TorqueUsesTheColliderInertiaAndIsClamped) {
  // A unit cube of mass 1 has I = 1/6 about every axis.
  Rigidbody& body = Cube("cube", {0, 0, 0});
  body.SetUseGravity(false);
  body.AddTorque({0, 2, 0});
  world.Step();
  // Dividing by I = 1/6 is multiplying by 6, which gives 0.24 rad/s. Angular drag takes about 0.1
  // % of that in one step, inside the 0.2 % allowed.
  const float expected = 2 * kDt * 6;
  EXPECT_NEAR(body.angularVelocity().y, expected, expected * 2e-3f);  // within the angular drag
  EXPECT_NEAR(body.angularVelocity().x, 0.0f, 1e-5f);

  // Unclamped, this impulse would add 6000 rad/s about z, so the limit decides the resulting
  // speed.
  body.AddTorque({0, 0, 1000}, ForceMode::Impulse);
  world.Step();
  // Clamped before the step, then the step's angular drag.
  EXPECT_NEAR(glm::length(body.angularVelocity()), kMaxAngularSpeed * (1 - 0.05f * kDt), 1e-4f);
  // The setter clamps at once; no step runs before the check, so no drag factor appears in it.
  body.SetAngularVelocity({100, 0, 0});
  EXPECT_NEAR(glm::length(body.angularVelocity()), kMaxAngularSpeed, 1e-4f);
}

TEST_F(PhysicsTest, KinematicBodyIgnoresForcesAndGravity) {
  GameObject& go = Box("cell", {0, 3, 0});
  Rigidbody& body = go.AddComponent<Rigidbody>();
  body.AddForce({100, 0, 0});
  body.AddForce({100, 0, 0}, ForceMode::VelocityChange);
  body.AddTorque({0, 100, 0});
  Steps(5);
  EXPECT_EQ(go.transform().position(), Vec3(0, 3, 0));
  EXPECT_EQ(body.velocity(), Vec3(0));
  // Forces given while kinematic are not saved up for later.
  body.SetUseGravity(false);
  // Gravity is off by now, so any velocity after the next step could only come from the forces
  // given earlier.
  body.SetKinematic(false);
  world.Step();
  EXPECT_EQ(body.velocity(), Vec3(0));
  EXPECT_EQ(body.angularVelocity(), Vec3(0));
}

TEST_F(PhysicsTest, BadInputIsRefusedAndTheBodyStaysSound) {
  Rigidbody& body = Cube("cube", {0, 0, 0});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_THROW(body.AddForce({nan, 0, 0}), std::invalid_argument);
  EXPECT_THROW(body.AddTorque({0, std::numeric_limits<float>::infinity(), 0}), std::invalid_argument);
  EXPECT_THROW(body.SetVelocity({0, nan, 0}), std::invalid_argument);
  EXPECT_THROW(body.SetMass(0), std::invalid_argument);
  EXPECT_THROW(body.SetMass(-1), std::invalid_argument);
  EXPECT_THROW(body.SetDrag(-0.5f), std::invalid_argument);
  // A refused value must not have reached the gathered forces or the velocity, or this step would
  // carry it into the position.
  world.Step();
  const Vec3 p = body.transform().position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  EXPECT_FLOAT_EQ(body.mass(), 1.0f);
}

TEST_F(PhysicsTest, FallingCubeComesToRestOnTheFloor) {
  Box("floor", {0, -0.5f, 0}, {20, 1, 20});  // top at y = 0
  Rigidbody& body = Cube("cube", {0, 2, 0});
  // Three seconds: falling 1.5 units takes about 0.55 s, and the rest is time to settle. At rest
  // the centre is half an edge, 0.5, above the floor.
  Steps(150);
  EXPECT_NEAR(body.transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(body.velocity().y, 0.0f, 0.05f);
}

TEST_F(PhysicsTest, MovingTheTransformOfADynamicBodyMovesTheBody) {
  Rigidbody& body = Cube("cube", {0, 0, 0});
  body.SetUseGravity(false);
  body.SetVelocity({1, 0, 0});
  world.Step();
  // A position set between steps replaces the simulated one but leaves the velocity alone, so the
  // next step goes on from 5 and adds 0.02.
  body.transform().SetPosition({5, 5, 5});
  world.Step();
  EXPECT_NEAR(body.transform().position().x, 5 + kDt, 1e-4f);
  EXPECT_NEAR(body.transform().position().y, 5.0f, 1e-4f);
}

TEST_F(PhysicsTest, ChildCollidersNeverPushTheirOwnBody) {
  Rigidbody& body = Cube("body", {0, 0, 0});
  body.SetUseGravity(false);
  Box("child", {0, 0.2f, 0}, {1, 1, 1}, &body.transform());  // overlaps the body's own box
  Steps(20);
  EXPECT_NEAR(glm::length(body.velocity()), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(body.transform().position()), 0.0f, 1e-5f);
}

TEST_F(PhysicsTest, ChildCollidersOfADynamicBodyFollowItForQueries) {
  Rigidbody& body = Cube("body", {0, 0, 0});
  // With the body's own box off, the ray from the origin can only meet the child.
  body.gameObject().GetComponent<BoxCollider>()->SetEnabled(false);
  body.SetUseGravity(false);
  GameObject& child = Box("child", {0, 0, 5}, {1, 1, 1}, &body.transform());
  body.SetVelocity({0, 0, 1});
  Steps(10);
  auto hit = CastForward({0, 0, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject.Get(), &child);
  // The child's near face starts at 5 - 0.5 = 4.5 and the parent's ten steps carry it 0.2 further,
  // to 4.7.
  EXPECT_NEAR(hit->point.z, 4.5f + 10 * kDt, 1e-3f);
}

// A cell as the board builds it: its own box collider off, a kinematic body, and the touch mesh
// collider two levels down. A blast turns it into a thrown dynamic body.
TEST_F(PhysicsTest, BlastThrowsACellAway) {
  constexpr int kBoardLayer = 8;
  GameObject& cell = scene.CreateObject("cell");
  cell.transform().SetPosition({1, 0, 0});
  auto& box = cell.AddComponent<BoxCollider>(Vec3(0), Vec3(1, 0.2f, 1));
  box.SetEnabled(false);
  auto& body = cell.AddComponent<Rigidbody>();
  GameObject& bodyPart = scene.CreateObject("body", &cell.transform());
  GameObject& mesh = Box("mesh", {1, 0, 0}, {1, 0.2f, 1}, &bodyPart.transform());
  mesh.SetLayer(kBoardLayer);
  world.Step();
  const Ray down{{1, 10, 0}, {0, -1, 0}};
  ASSERT_TRUE(world.Raycast(down, 100, LayerMask(kBoardLayer)));

  const Vec3 center(0, 0, 0);
  // The colliders swap roles: the mesh stops answering rays on the board layer, which the last
  // raycast checks, and the cell's own box becomes the shape that flies.
  mesh.GetComponent<BoxCollider>()->SetEnabled(false);
  box.SetEnabled(true);
  body.SetKinematic(false);
  body.SetUseGravity(true);
  const Vec3 d = cell.transform().position() - center;
  // Here d is (1, 0, 0), so the force is (150, 150, 0). On a mass of 1 one step gives 3 sideways
  // and 3 - 0.196 ≈ 2.8 upwards.
  body.AddForce(150.0f * d + 150.0f * Vec3(0, 1, 0));
  body.AddTorque(35.0f * d);
  world.Step();
  EXPECT_NEAR(body.velocity().x, 150 * kDt, 1e-4f);
  EXPECT_NEAR(body.velocity().y, 150 * kDt - kG * kDt, 1e-4f);
  EXPECT_GT(glm::length(body.angularVelocity()), 1.0f);
  EXPECT_FALSE(world.Raycast(down, 100, LayerMask(kBoardLayer)));
  Steps(20);  // 0.42 s of flight: up about 0.3, out about 1.3
  // Over 21 steps the throw lifts the cell 21 · 0.06 = 1.26 and gravity takes back 9.81 · 0.0004 ·
  // 231 ≈ 0.91, leaving about 0.35.
  EXPECT_NEAR(cell.transform().position().y, 0.35f, 0.05f);
  EXPECT_NEAR(cell.transform().position().x, 1 + 21 * 150 * kDt * kDt, 0.01f);
}

TEST_F(PhysicsTest, KinematicBodyPushesADynamicOne) {
  GameObject& pusher = Box("pusher", {0, 0, 0});
  // The body stays kinematic, as a new one is by default, so only the transform moves it.
  pusher.AddComponent<Rigidbody>();
  Rigidbody& ball = Cube("ball", {1.2f, 0, 0});
  ball.SetUseGravity(false);
  world.Step();
  for (int i = 1; i <= 20; ++i) {
    // Small moves of 0.05 per step let contact build up gradually. The pusher ends at 1.0, and the
    // ball, which began at 1.2 with no gravity or force of its own, can pass 1.5 only by being
    // pushed.
    pusher.transform().SetPosition({0.05f * static_cast<float>(i), 0, 0});
    world.Step();
  }
  EXPECT_GT(ball.transform().position().x, 1.5f);
  EXPECT_NEAR(pusher.transform().position().x, 1.0f, 1e-6f);  // a kinematic pose is never written back
}

}  // namespace
}  // namespace physics_test
