// Particle emission, motion, lifetime and play state.
#include "engine/render/particle_system.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/standalone_services.hpp"

using namespace engine;
using namespace engine::render;

namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  // Builds the component inside the Instantiate callback and passes its address out through out,
  // which is null until that callback has run.
  ParticleSystem& Make(bool playOnAwake = false) {
    GameObject& go = scene.CreateObject("fx");
    // Settings are fields; they must be in place before Awake, so build inside a template.
    ParticleSystem* out = nullptr;
    scene.Instantiate(
        [&](Scene& s) -> GameObject& {
          GameObject& g = s.CreateObject("ps");
          out = &g.AddComponent<ParticleSystem>();
          out->playOnAwake = playOnAwake;
          // With no steady rate, particles come only from bursts or Emit unless a test sets a
          // rate; equal range ends fix the lifetime at 1 s and the speed at 2, so counts and
          // positions are predictable.
          out->rateOverTime = 0;
          out->startLifetime = {1, 1};
          out->startSpeed = {2, 2};
          return g;
        },
        &go.transform());
    return *out;
  }
  StandaloneScene scene;
};

TEST_F(ParticleSystemTest, BurstsEmitOncePerCycleAtTheirTime) {
  ParticleSystem& ps = Make();
  ps.duration = 1;
  ps.loop = true;
  // Ten seconds outlasts the 1.1 s simulated here, so no particle dies and the count only rises.
  ps.startLifetime = {10, 10};
  ps.bursts = {{0, 5}, {0.5f, 3}};
  ps.Play();
  ps.Simulate(0.1f);
  EXPECT_EQ(ps.particleCount(), 5);
  ps.Simulate(0.3f);
  EXPECT_EQ(ps.particleCount(), 5);
  ps.Simulate(0.2f);  // passes 0.5
  EXPECT_EQ(ps.particleCount(), 8);
  // The time reaches 1.1 s, which is 0.1 s into the second cycle: the burst at 0 adds 5 to the 8,
  // the one at 0.5 is not due yet.
  ps.Simulate(0.5f);  // wraps into the next cycle: its burst at 0 fires
  EXPECT_EQ(ps.particleCount(), 13);
}

TEST_F(ParticleSystemTest, RateEmitsOverTimeAndParticlesDieAtTheirLifetime) {
  ParticleSystem& ps = Make();
  ps.rateOverTime = 10;
  ps.Play();
  // 10 per second over 5 steps of 0.1 s makes 5 particles, none of them old enough to die.
  for (int i = 0; i < 5; ++i) ps.Simulate(0.1f);
  EXPECT_EQ(ps.particleCount(), 5);
  ps.Stop();
  EXPECT_FALSE(ps.isEmitting());
  ps.Simulate(0.65f);  // the first ones pass their second of life
  EXPECT_LT(ps.particleCount(), 5);
  ps.Simulate(1);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, ParticlesFlyAlongTheConeAndFallWithGravity) {
  ParticleSystem& ps = Make();
  ps.coneAngle = 0;
  ps.radius = 0;
  // Emit works without Play. Zero angle and radius leave no spread, so the position is exactly
  // speed times time: 2 * 0.5 = 1.
  ps.Emit(1);
  ASSERT_EQ(ps.particleCount(), 1);
  ps.Simulate(0.5f);
  EXPECT_NEAR(ps.particles()[0].position.z, 1, 1e-4f);  // 2 units/s along +z
  ps.gravityModifier = 1;
  ps.Simulate(0.1f);
  // Gravity of about 9.81 acting for 0.1 s gives roughly -0.98.
  EXPECT_LT(ps.particles()[0].velocity.y, -0.9f);
  ps.maxParticles = 3;
  // One particle is alive and the cap is 3, so only two of the ten asked for are added.
  ps.Emit(10);
  EXPECT_EQ(ps.particleCount(), 3);
  // Passing true removes the live particles at once; the plain Stop in the rate test lets them age
  // out.
  ps.Stop(true);
  EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlaysOnAwakeAndANonLoopingSystemEnds) {
  ParticleSystem& ps = Make(true);
  EXPECT_TRUE(ps.isPlaying());
  ps.loop = false;
  ps.duration = 0.5f;
  ps.bursts = {{0, 2}};
  // Passing the 0.5 s duration ends emission, but the two burst particles live for 1 s, and
  // isPlaying stays true until the last one is gone.
  ps.Simulate(0.6f);
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying());  // its particles still fly
  ps.Simulate(2);
  EXPECT_FALSE(ps.isPlaying());
}

}  // namespace
