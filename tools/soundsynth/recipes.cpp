// The sound recipes. Levels are set by peak and balanced by RMS against each other: taps are the softest, the
// bomb the loudest. Every noise source has its own fixed seed.
#include "tools/soundsynth/recipes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "tools/soundsynth/filters.hpp"
#include "tools/soundsynth/white_noise.hpp"

namespace soundsynth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

Signal Finish(Signal s, double fadeInSeconds, double fadeOutSeconds, double peak) {
  Fade(s, fadeInSeconds, fadeOutSeconds);
  NormalisePeak(s, peak);
  return s;
}

// A sharp noise transient: the contact of a finger or a mallet.
Signal Click(std::uint64_t seed, double hz, double decaySeconds, double seconds) {
  WhiteNoise noise(seed);
  StateVariableFilter filter(1.2);
  return Render(seconds,
                [=](double t) mutable { return filter.BandPass(noise.Next(), hz) * std::exp(-t / decaySeconds); });
}

// A cell switched on: a short sine "bloop" that rises into its note, with a bright second harmonic.
Signal Open(int variant) {
  constexpr std::array<double, 3> kNotes = {880.0, 987.8, 1046.5};
  const double note = kNotes.at(static_cast<std::size_t>(variant));
  Phase phase;
  Signal s = Render(0.14, [=](double t) mutable {
    const double hz = note * (1.0 - 0.35 * std::exp(-t / 0.010));
    const double p = phase.Step(hz);
    return std::sin(p) * std::exp(-t / 0.040) + 0.25 * std::sin(2.0 * p) * std::exp(-t / 0.015);
  });
  MixInto(s, Click(100 + static_cast<std::uint64_t>(variant), 5000.0, 0.0015, 0.02), 2.0);
  return Finish(std::move(s), 0.001, 0.03, 0.70);
}

// A cell switched off: softer and lower, falling into its note, with a dull click.
Signal Close(int variant) {
  constexpr std::array<double, 3> kNotes = {440.0, 415.3, 392.0};
  const double note = kNotes.at(static_cast<std::size_t>(variant));
  Phase phase;
  Signal s = Render(0.16, [=](double t) mutable {
    const double hz = note * (1.0 + 0.5 * std::exp(-t / 0.012));
    const double p = phase.Step(hz);
    return std::sin(p) * std::exp(-t / 0.050) + 0.10 * std::sin(2.0 * p) * std::exp(-t / 0.020);
  });
  MixInto(s, Click(200 + static_cast<std::uint64_t>(variant), 1500.0, 0.002, 0.02), 1.0);
  return Finish(std::move(s), 0.003, 0.04, 0.42);
}

// A cell turning over: a band of noise sweeping upward, closed by a small tick.
Signal Flip(int variant) {
  struct Shape {
    double fromHz, toHz, seconds, tickHz;
  };
  constexpr std::array<Shape, 3> kShapes = {Shape{700.0, 3200.0, 0.16, 1900.0}, Shape{800.0, 3600.0, 0.18, 2100.0},
                                            Shape{600.0, 2800.0, 0.15, 1700.0}};
  const Shape shape = kShapes.at(static_cast<std::size_t>(variant));
  WhiteNoise noise(300 + static_cast<std::uint64_t>(variant));
  StateVariableFilter band(2.5);
  StateVariableFilter soften;  // takes the hiss off the top of the band
  Signal whoosh = Render(shape.seconds, [=](double t) mutable {
    const double u = t / shape.seconds;
    const double envelope = std::pow(std::sin(std::numbers::pi * u), 2.0);
    const double swept = band.BandPass(noise.Next(), shape.fromHz * std::pow(shape.toHz / shape.fromHz, u));
    return soften.LowPass(swept, 6000.0) * envelope;
  });
  NormalisePeak(whoosh, 1.0);
  const Signal tick =
      Render(0.05, [=](double t) { return std::sin(kTwoPi * shape.tickHz * t) * std::exp(-t / 0.006); });
  MixInto(whoosh, tick, 0.45, 0.85 * shape.seconds);
  return Finish(std::move(whoosh), 0.002, 0.02, 0.60);
}

// A bomb: a falling low thump (with harmonics small speakers can play) under a muffled burst of noise.
Signal Bomb() {
  Phase phase;
  Signal s = Render(0.8, [=](double t) mutable {
    const double p = phase.Step(42.0 + 90.0 * std::exp(-t / 0.05));
    return std::sin(p) * std::exp(-t / 0.28) + 0.35 * std::sin(2.0 * p) * std::exp(-t / 0.12) +
           0.15 * std::sin(3.0 * p) * std::exp(-t / 0.08);
  });
  NormalisePeak(s, 1.0);
  WhiteNoise noise(400);
  StateVariableFilter filter(0.8);
  Signal burst = Render(0.6, [=](double t) mutable {
    return filter.LowPass(noise.Next(), 150.0 + 3000.0 * std::exp(-t / 0.05)) * std::exp(-t / 0.15);
  });
  NormalisePeak(burst, 1.0);
  MixInto(s, burst, 0.7);
  for (double& v : s) v = std::tanh(1.6 * v);
  return Finish(std::move(s), 0.002, 0.10, 0.90);
}

// One syllable of the buzzer: a band-limited sawtooth through a resonant low-pass that opens and closes.
Signal Wah(double seconds, double fromHz, double toHz, double vibratoDepth) {
  Phase phase;
  StateVariableFilter filter(3.0);
  Signal s = Render(seconds, [=](double t) mutable {
    const double u = t / seconds;
    const double hz = fromHz * std::pow(toHz / fromHz, u) * (1.0 + vibratoDepth * std::sin(kTwoPi * 7.0 * t));
    const double p = phase.Step(hz);
    double saw = 0.0;
    const int harmonics = std::min(24, static_cast<int>(6000.0 / hz));
    for (int n = 1; n <= harmonics; ++n) saw += std::sin(n * p) / n;
    const double cutoff = 350.0 + 2100.0 * (1.0 - std::exp(-t / 0.012)) * std::exp(-t / (0.35 * seconds));
    return filter.LowPass(saw, cutoff);
  });
  NormalisePeak(s, 1.0);
  Fade(s, 0.006, 0.03);
  return s;
}

// A tap that broke the run: a comic two-step "bwo-omp" falling away.
Signal Zort() {
  Signal s = Wah(0.14, 233.1, 220.0, 0.0);
  MixInto(s, Wah(0.36, 220.0, 146.8, 0.03), 1.0, 0.16);
  return Finish(std::move(s), 0.002, 0.03, 0.60);
}

// A tap note: a marimba-like bar (fundamental, the bar's two-octave partial, a faint high one) and a mallet.
Signal Note(int number) {
  // G major pentatonic from G4: G A B D E, over two and a half octaves.
  constexpr std::array<int, 12> kSemitones = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24, 26};
  constexpr double kBaseHz = 392.0;
  const double hz = kBaseHz * std::pow(2.0, kSemitones.at(static_cast<std::size_t>(number - 1)) / 12.0);
  const double lower = kBaseHz / hz;  // 1 for the lowest note, smaller above
  const double ring = 0.18 * std::pow(lower, 0.35);
  const double fourth = 0.30 * std::sqrt(lower);
  const double high = 9.9 * hz < 15000.0 ? 0.06 : 0.0;
  Signal s = Render(0.42, [=](double t) {
    return std::sin(kTwoPi * hz * t) * std::exp(-t / ring) +
           fourth * std::sin(kTwoPi * 4.0 * hz * t) * std::exp(-t / (ring / 4.0)) +
           high * std::sin(kTwoPi * 9.9 * hz * t) * std::exp(-t / (ring / 9.0));
  });
  MixInto(s, Click(500 + static_cast<std::uint64_t>(number), 2500.0, 0.002, 0.02), 0.5);
  return Finish(std::move(s), 0.001, 0.06, 0.65 * std::pow(lower, 0.15));
}

// An interface button: a soft wooden "tok", a short sine dropping into its note over a faint tap.
Signal Button() {
  Phase phase;
  Signal s = Render(0.07, [=](double t) mutable {
    const double p = phase.Step(740.0 * (1.0 + 0.6 * std::exp(-t / 0.004)));
    return std::sin(p) * std::exp(-t / 0.018);
  });
  MixInto(s, Click(600, 3200.0, 0.001, 0.01), 0.6);
  return Finish(std::move(s), 0.001, 0.02, 0.38);
}

// A bell-like note for the end screens: the fundamental and two soft partials that fade faster.
Signal Chime(double hz, double seconds, double ring) {
  Signal s = Render(seconds, [=](double t) {
    return std::sin(kTwoPi * hz * t) * std::exp(-t / ring) +
           0.30 * std::sin(kTwoPi * 2.0 * hz * t) * std::exp(-t / (ring / 2.5)) +
           0.12 * std::sin(kTwoPi * 3.0 * hz * t) * std::exp(-t / (ring / 4.0));
  });
  Fade(s, 0.004, 0.04);  // a note that starts or stops at once clicks
  return s;
}

// The success screen: a rising major arpeggio (C5 E5 G5) that lands on a longer C6.
Signal Success() {
  constexpr std::array<double, 4> kNotes = {523.3, 659.3, 784.0, 1046.5};
  Signal s;
  for (std::size_t k = 0; k < kNotes.size(); ++k) {
    const bool last = k + 1 == kNotes.size();
    MixInto(s, Chime(kNotes.at(k), last ? 0.55 : 0.30, last ? 0.22 : 0.09), last ? 0.9 : 0.7,
            0.085 * static_cast<double>(k));
  }
  return Finish(std::move(s), 0.002, 0.12, 0.55);
}

// The fail screen: two soft low notes falling a minor third, muffled, without a sting.
Signal Fail() {
  const auto note = [](double hz, double seconds) {
    Phase phase;
    StateVariableFilter soften;
    Signal n = Render(seconds, [=](double t) mutable {
      const double p = phase.Step(hz * (1.0 - 0.02 * (t / seconds)));
      const double tone = std::sin(p) + 0.35 * std::sin(2.0 * p) + 0.12 * std::sin(3.0 * p);
      return soften.LowPass(tone, 1400.0) * (1.0 - std::exp(-t / 0.008)) * std::exp(-t / (0.4 * seconds));
    });
    Fade(n, 0.004, 0.05);
    return n;
  };
  Signal s = note(392.0, 0.26);
  MixInto(s, note(329.6, 0.50), 1.0, 0.20);
  return Finish(std::move(s), 0.003, 0.10, 0.42);
}

// One rank gained in the climb: a small bright blip; the variants step up a whole tone each.
Signal Rank(int variant) {
  constexpr std::array<double, 3> kNotes = {1318.5, 1480.0, 1661.2};
  const double hz = kNotes.at(static_cast<std::size_t>(variant));
  Signal s = Render(0.09, [=](double t) {
    return std::sin(kTwoPi * hz * t) * std::exp(-t / 0.025) +
           0.2 * std::sin(kTwoPi * 2.0 * hz * t) * std::exp(-t / 0.01);
  });
  return Finish(std::move(s), 0.001, 0.02, 0.40);
}

}  // namespace

std::vector<SoundRecipe> AllSounds() {
  std::vector<SoundRecipe> sounds;
  const auto variants = [&sounds](const std::string& name, Signal (*render)(int)) {
    for (int k = 0; k < 3; ++k)
      sounds.push_back({name + "_" + std::to_string(k + 1) + ".wav", [render, k] { return render(k); }});
  };
  variants("Open", Open);
  variants("Close", Close);
  variants("Flip", Flip);
  sounds.push_back({"Bomb.wav", Bomb});
  sounds.push_back({"Zort.wav", Zort});
  for (int n = 1; n <= 12; ++n) sounds.push_back({std::to_string(n) + ".wav", [n] { return Note(n); }});
  sounds.push_back({"Button.wav", Button});
  sounds.push_back({"Success.wav", Success});
  sounds.push_back({"Fail.wav", Fail});
  variants("Rank", Rank);
  return sounds;
}

}  // namespace soundsynth
