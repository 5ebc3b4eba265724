// Filters for the sound recipes: a state-variable filter whose cutoff may change every sample.
#pragma once

namespace soundsynth {

/// Topology-preserving (trapezoidal) state-variable filter: stays stable under fast cutoff sweeps.
class StateVariableFilter {
 public:
  struct Outputs {
    double low;
    double band;
    double high;
  };

  /// `q` 0.5 … 10: resonance at the cutoff.
  explicit StateVariableFilter(double q = 0.707) : k_(1.0 / q) {}

  /// Filters one sample with the cutoff at `hz` (clamped below Nyquist).
  Outputs Process(double x, double hz);
  double LowPass(double x, double hz) { return Process(x, hz).low; }
  double BandPass(double x, double hz) { return Process(x, hz).band; }

 private:
  double k_;
  double ic1_ = 0.0;
  double ic2_ = 0.0;
};

}  // namespace soundsynth
