// Signal helpers for the sound recipes.
#include "tools/soundsynth/signal.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundsynth {

// Builds a sound as a buffer of samples: Render fills it from a function of time, MixInto layers
// others on top, and Fade and NormalisePeak change it in place. Normalising belongs after fading,
// because a fade can lower the peak. Render calls fn once per sample in time order, which
// functions with a running Phase or filter rely on.
Signal Render(double seconds, const std::function<double(double)>& fn) {
  const auto n = static_cast<std::size_t>(std::lround(seconds * kSampleRate));
  Signal s(n);
  for (std::size_t i = 0; i < n; ++i) s.at(i) = fn(static_cast<double>(i) / kSampleRate);
  return s;
}

void MixInto(Signal& a, const Signal& b, double gain, double offsetSeconds) {
  const auto offset = static_cast<std::size_t>(std::lround(offsetSeconds * kSampleRate));
  if (a.size() < offset + b.size()) a.resize(offset + b.size(), 0.0);
  for (std::size_t i = 0; i < b.size(); ++i) a.at(offset + i) += gain * b.at(i);
}

void Fade(Signal& s, double inSeconds, double outSeconds) {
  const auto ramp = [](std::size_t i, std::size_t n) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(n));
  };
  const std::size_t in = std::min(s.size(), static_cast<std::size_t>(std::lround(inSeconds * kSampleRate)));
  const std::size_t out = std::min(s.size(), static_cast<std::size_t>(std::lround(outSeconds * kSampleRate)));
  // The ramp starts at exactly 0 and stays short of 1: four samples get about 0, 0.15, 0.5 and
  // 0.85.
  for (std::size_t i = 0; i < in; ++i) s.at(i) *= ramp(i, in);
  // The last sample gets weight 0, so the sound really ends on silence.
  for (std::size_t i = 0; i < out; ++i) s.at(s.size() - 1 - i) *= ramp(i, out);
}

void NormalisePeak(Signal& s, double peak) {
  double largest = 0.0;
  for (double v : s) largest = std::max(largest, std::abs(v));
  // Silence stays as it is; scaling it would divide by zero.
  if (largest == 0.0) return;
  for (double& v : s) v *= peak / largest;
}

double Phase::Step(double hz) {
  const double before = phase_;
  // Wrapping at a full turn keeps the phase small and leaves the sine of any whole multiple of it
  // unchanged.
  phase_ = std::fmod(phase_ + 2.0 * std::numbers::pi * hz / kSampleRate, 2.0 * std::numbers::pi);
  return before;
}

}  // namespace soundsynth
