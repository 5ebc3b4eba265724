// ParticleSystem: simple CPU particles (rate and bursts, lifetime, speed, size, colour, gravity) drawn as billboards.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"

namespace engine::render {

/// Where new particles start and which way they fly, in the object's local axes.
enum class ParticleShape {
  Sphere,  // anywhere inside the radius, flying outward in any direction
  Cone,    // on a disc of the radius in the x-y plane, flying along +z within coneAngle
};

enum class SimulationSpace {
  Local,  // particles move with the object
  World,  // particles stay where they were emitted
};

struct ParticleBurst {
  float time = 0;  // seconds into the cycle
  int count = 10;
};

struct Particle {
  Vec3 position{0, 0, 0};  // in the simulation space
  Vec3 velocity{0, 0, 0};
  float age = 0;
  float lifetime = 1;
  float size = 1;
  Color color = Color::White();
};

/// Simulates in Update with the frame's game-time delta, so an inactive object's particles
/// freeze and are not drawn. Ranges are (min, max), drawn uniformly per particle.
class ParticleSystem : public Component {
 public:
  ParticleSystem();

  // Main.
  float duration = 5;  // one cycle of emission, seconds
  bool loop = true;
  bool playOnAwake = true;
  Vec2 startLifetime{5, 5};
  Vec2 startSpeed{5, 5};
  Vec2 startSize{1, 1};
  Color startColor = Color::White();
  Color startColor2 = Color::White();  // each particle takes a random blend of the two
  float gravityModifier = 0;           // times 9.81 down the world's y
  int maxParticles = 1000;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  // Emission.
  float rateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> bursts;
  // Shape.
  ParticleShape shape = ParticleShape::Cone;
  float radius = 1;
  float coneAngle = 25;  // degrees off +z
  // Over the lifetime: size and colour move linearly from start to these factors.
  float endSizeFactor = 1;
  Color endColorFactor = Color::White();
  // Drawing: none is a soft round dot.
  std::shared_ptr<const Texture> texture;
  RenderMode mode = RenderMode::Transparent;
  int sortingOrder = 0;
  /// Set by an interface graphic that draws these particles in its canvas's order; the world's
  /// pass then leaves them out.
  bool drawnByInterface = false;

  void Play();
  /// Stops emitting; the particles in flight live on unless `clear`.
  void Stop(bool clear = false);
  void Clear();
  /// Emits `count` particles now, whether playing or not.
  void Emit(int count);
  /// Advances by `dt` seconds (Update calls this with the frame's delta).
  void Simulate(float dt);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  /// Emitting, or particles still in flight.
  bool IsAlive() const { return isEmitting() || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  /// A particle's size and colour at its age: moving from the start values to the end factors.
  float SizeOf(const Particle& p) const;
  Color ColorOf(const Particle& p) const;

  /// The picture drawn when `texture` is none: a white dot fading out to its rim.
  static std::shared_ptr<const Texture> DefaultTexture();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void EmitOne();

  std::vector<Particle> particles_;
  Random random_;
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0;
  float emitDebt_ = 0;
};

}  // namespace engine::render
