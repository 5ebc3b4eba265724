// ParticleSystem: emission, motion and ageing of the particles.
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/change_stamp.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/services.hpp"
#include "engine/time/time.hpp"

namespace engine::render {

namespace {

constexpr float kGravity = 9.81f;

/// Particles draw from their own generators so that effects never shift the game's random sequence.
std::uint64_t NextSeed() {
  // Atomic, so systems built on different threads still get different seeds; the odd step visits
  // every 64-bit value before one repeats.
  static std::atomic<std::uint64_t> counter{0x5EED5EEDull};
  return counter.fetch_add(0x9E3779B97F4A7C15ull);
}

}  // namespace

ParticleSystem::ParticleSystem() : random_(NextSeed()) {}

std::shared_ptr<const Texture> ParticleSystem::DefaultTexture() {
  static const std::shared_ptr<const Texture> dot = [] {
    constexpr int kSize = 64;
    // All white and opaque at first; the loop rewrites only alpha.
    std::vector<std::uint8_t> px(kSize * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Pixel centres mapped to -1..1, so the dot is symmetric about the middle of the picture.
        const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1,
                    dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
        const float r = std::sqrt(dx * dx + dy * dy);
        const float a = Clamp01(1 - r);
        // Squaring softens the falloff: halfway to the rim alpha is 0.25 * 255, rounded to 64.
        // Corners lie beyond radius 1 and were clamped to 0.
        px[static_cast<std::size_t>((y * kSize + x) * 4 + 3)] = static_cast<std::uint8_t>(std::lround(a * a * 255));
      }
    auto t = std::make_shared<Texture>(kSize, kSize, std::move(px));
    t->wrap = TextureWrap::Clamp;
    t->name = "soft dot";
    return t;
  }();
  return dot;
}

float ParticleSystem::SizeOf(const Particle& p) const {
  // With endSizeFactor 0, a particle aged 1 of 4 seconds has 0.75 of its starting size.
  return p.size * glm::mix(1.0f, endSizeFactor, Clamp01(p.age / p.lifetime));
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  const Color tint = Lerp(Color::White(), endColorFactor, Clamp01(p.age / p.lifetime));
  return {p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
}

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(services().time.deltaTime()); }

void ParticleSystem::Play() {
  // Calling this while already emitting changes nothing; after a Stop or a finished cycle,
  // emission starts again from time 0. Particles in flight are kept either way.
  if (!playing_ || !emitting_) {
    cycleTime_ = 0;
    emitDebt_ = 0;
  }
  playing_ = true;
  emitting_ = true;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitting_ = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() {
  if (!particles_.empty()) ChangeStamp::Bump();
  particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the cap the particle is dropped, not postponed: Simulate has already taken it off
  // emitDebt_.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Particle p;
  const auto range = [&](Vec2 r) { return random_.Range(r.x, r.y); };
  Vec3 dir;
  if (shape == ParticleShape::Sphere) {
    // Uniform direction, uniform in volume for the start.
    const float z = random_.Range(-1.0f, 1.0f), a = random_.Range(0.0f, 2 * 3.14159265f);
    // A uniform z with a uniform angle gives uniform directions; the max guards the root against a
    // rounding error below 0.
    const float s = std::sqrt(std::max(0.0f, 1 - z * z));
    dir = {s * std::cos(a), s * std::sin(a), z};
    // Volume grows with the cube of the radius, hence the cube root: a draw of 0.125 lands at half
    // the radius.
    p.position = dir * (radius * std::cbrt(random_.Value()));
  } else {
    // The square root spreads starts evenly over the disc's area: a draw of 0.25 lands at half the
    // radius.
    const float a = random_.Range(0.0f, 2 * 3.14159265f), r = radius * std::sqrt(random_.Value());
    p.position = {r * std::cos(a), r * std::sin(a), 0};
    // Drawing z evenly between this and 1 covers the cone's cap evenly: 25 degrees gives about
    // 0.906, and 180 gives -1, every direction.
    const float cosMax = std::cos(std::clamp(coneAngle, 0.0f, 180.0f) * kDeg2Rad);
    const float z = random_.Range(cosMax, 1.0f), b = random_.Range(0.0f, 2 * 3.14159265f);
    const float s = std::sqrt(std::max(0.0f, 1 - z * z));
    dir = {s * std::cos(b), s * std::sin(b), z};
  }
  p.velocity = dir * range(startSpeed);
  // Converted once, at birth, so later moves of the object leave the particle alone. Velocity
  // takes the rotation only, so the object's scale does not change its speed.
  if (simulationSpace == SimulationSpace::World && !destroyed()) {
    p.position = transform().TransformPoint(p.position);
    p.velocity = transform().rotation() * p.velocity;
  }
  // Kept above 0 because SizeOf and ColorOf divide by it.
  p.lifetime = std::max(range(startLifetime), 1e-4f);
  p.size = range(startSize);
  p.color = Lerp(startColor, startColor2, random_.Value());
  particles_.push_back(p);
  ChangeStamp::Bump();
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0) dt = 0;
  // Gravity pulls down the world's y; in local space that is the object's view of world down.
  Vec3 g(0, -kGravity * gravityModifier, 0);
  if (simulationSpace == SimulationSpace::Local && !destroyed()) g = glm::inverse(transform().rotation()) * g;
  // Particles in flight move (or die) every step: the picture changes while any is alive.
  if (dt > 0 && !particles_.empty()) ChangeStamp::Bump();
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity is updated before position, so the step moves the particle at its new speed.
    p.velocity += g * dt;
    p.position += p.velocity * dt;
  }
  // Runs before emission, so particles born in this step keep age 0 and first move in the next
  // one.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  // After a cycle that does not loop, isPlaying stays true until the last particle has died.
  if (!emitting_ && particles_.empty()) playing_ = false;

  if (!playing_ || !emitting_) return;
  const float before = cycleTime_;
  cycleTime_ += dt;
  // Carries the fraction of a particle between steps: at 10 per second and steps of 0.016, each
  // adds 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
  emitDebt_ += std::max(rateOverTime, 0.0f) * dt;
  const int due = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(due);
  Emit(due);
  // Each step covers the cycle's interval [before, now); a wrap also covers the new cycle's start.
  const auto burstsIn = [&](float from, float to) {
    for (const ParticleBurst& b : bursts)
      if (b.time >= from && b.time < to) Emit(b.count);
  };
  // The interval is half-open, so a burst timed exactly at a step's end waits for the next step
  // and does not fire twice.
  burstsIn(before, cycleTime_);
  if (cycleTime_ >= duration) {
    if (loop && duration > 0) {
      // With duration 5, a step from 4.9 to 5.2 wraps to 0.2, and bursts timed in [0, 0.2) fire in
      // the same step. The check on duration above keeps fmod from dividing by 0.
      cycleTime_ = std::fmod(cycleTime_, duration);
      burstsIn(0, cycleTime_);
    } else {
      // Only emission ends here; playing_ is left for a later step to clear once no particles
      // remain.
      emitting_ = false;
    }
  }
}

}  // namespace engine::render
