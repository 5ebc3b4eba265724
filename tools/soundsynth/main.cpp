// soundsynth: writes every game sound into a folder (by default assets/sounds) and prints its peak and length.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "tools/soundsynth/recipes.hpp"
#include "tools/soundsynth/wav_writer.hpp"

// Renders the sounds one by one, writes each to the output folder and prints its length and peak;
// the first exception ends the run with exit code 1, leaving the files already written.
int main(int argc, char** argv) {
  CLI::App app("Renders the game's sound effects and tap notes as 16-bit mono 44.1 kHz WAV files.");
  std::string out = "assets/sounds";
  app.add_option("--out", out, "Folder to write into (created if missing)");
  // Returns from main by itself on a bad option or on --help, before any folder is created.
  CLI11_PARSE(app, argc, argv);

  try {
    std::filesystem::create_directories(out);
    for (const soundsynth::SoundRecipe& recipe : soundsynth::AllSounds()) {
      const soundsynth::Signal signal = recipe.render();
      double peak = 0.0;
      for (double v : signal) peak = std::max(peak, std::abs(v));
      soundsynth::WriteWav(std::filesystem::path(out) / recipe.fileName, signal);
      // Full scale is 0 dBFS, so a peak of 0.5 prints as -6.0.
      std::printf("%-12s %5.3f s  peak %5.1f dBFS\n", recipe.fileName.c_str(),
                  static_cast<double>(signal.size()) / soundsynth::kSampleRate, 20.0 * std::log10(peak));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soundsynth: %s\n", e.what());
    return 1;
  }
  return 0;
}
