// The one global pseudo-random generator. Seedable, so tests and seeded runs repeat.
// Integer maths only (SplitMix64 seeding a xoshiro128**), so a seed gives the same
// sequence on every platform and standard library.
#pragma once

#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }

  void Seed(std::uint64_t seed);
  std::uint32_t NextU32();

  /// Integer in [min, max); min when min == max; bounds swapped when min > max, giving (max, min].
  int Range(int min, int max);
  /// Float in [min, max], both ends included.
  float Range(float min, float max);
  /// Float in [0, 1], both ends included.
  float Value();
  /// A point uniform in the volume of the unit ball.
  Vec3 InsideUnitSphere();

 private:
  std::uint32_t s_[4]{};
};

/// The process-wide generator the game draws from (seeded from the time at start-up).
Random& GlobalRandom();

}  // namespace engine
