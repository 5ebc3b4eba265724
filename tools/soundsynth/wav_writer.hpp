// Writes a signal as a 16-bit mono PCM WAV file.
#pragma once

#include <filesystem>

#include "tools/soundsynth/signal.hpp"

namespace soundsynth {

/// Samples are -1 … 1 of full scale (rounded, clamped). Throws std::runtime_error when the file cannot be written.
void WriteWav(const std::filesystem::path& path, const Signal& signal);

}  // namespace soundsynth
