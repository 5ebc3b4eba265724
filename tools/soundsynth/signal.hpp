// A mono signal of float samples at the tool's one sample rate, with the shaping steps every sound ends with.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace soundsynth {

constexpr int kSampleRate = 44100;

using Signal = std::vector<double>;

/// `seconds` of samples, each fn(t) for t the time of the sample in seconds.
Signal Render(double seconds, const std::function<double(double)>& fn);

/// Adds `b` (scaled) into `a` from `offsetSeconds` on, growing `a` as needed.
void MixInto(Signal& a, const Signal& b, double gain = 1.0, double offsetSeconds = 0.0);

/// Raised-cosine ramps over the first and last samples, so the sound starts and ends at exactly zero.
void Fade(Signal& s, double inSeconds, double outSeconds);

/// Scales so that the largest magnitude is `peak` (0 … 1 of full scale).
void NormalisePeak(Signal& s, double peak);

/// Phase accumulator for oscillators whose frequency changes over time (no jumps in the waveform).
class Phase {
 public:
  /// Advances by one sample at `hz` and returns the phase before the step, in radians.
  double Step(double hz);

 private:
  double phase_ = 0.0;
};

}  // namespace soundsynth
