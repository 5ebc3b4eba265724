// Seeded white noise, the same on every machine (the engine's integer generator underneath).
#pragma once

#include <cstdint>

#include "engine/core/random.hpp"

namespace soundsynth {

class WhiteNoise {
 public:
  explicit WhiteNoise(std::uint64_t seed) : random_(seed) {}
  /// Uniform in -1 … 1.
  double Next() { return 2.0 * static_cast<double>(random_.Value()) - 1.0; }

 private:
  engine::Random random_;
};

}  // namespace soundsynth
