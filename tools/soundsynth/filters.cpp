// The state-variable filter (after Simper's trapezoidal integrator form).
#include "tools/soundsynth/filters.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundsynth/signal.hpp"

namespace soundsynth {

// Filters one sample by solving both integrators together, then stores their new states, so
// samples must arrive in order.
StateVariableFilter::Outputs StateVariableFilter::Process(double x, double hz) {
  // The upper clamp, 19845 Hz, holds the argument of tan at 0.45 pi, short of its pole at pi / 2.
  const double cutoff = std::clamp(hz, 10.0, 0.45 * kSampleRate);
  const double g = std::tan(std::numbers::pi * cutoff / kSampleRate);
  const double a1 = 1.0 / (1.0 + g * (g + k_));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = x - ic2_;
  const double v1 = a1 * ic1_ + a2 * v3;
  const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  return Outputs{v2, v1, x - k_ * v1 - v2};
}

}  // namespace soundsynth
