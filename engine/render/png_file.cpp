// WritePng: the checks and the warning; the encoding is the platform's.
#include "engine/render/png_file.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/render/png_encoder.hpp"

namespace engine::render {

// Both overloads end in one check of the size and one warning that names the file. The
// whole-picture form first compares its byte count with the size, then wraps its pixels as a band
// source and hands them to the other form.
bool WritePng(const std::filesystem::path& file, int width, int height, const PngBandSource& source) {
  std::optional<std::string> problem;
  if (width <= 0 || height <= 0)
    problem = "no picture of " + std::to_string(width) + "x" + std::to_string(height);
  else
    problem = EncodePng(file, width, height, source);
  if (problem) LogWarning("cannot write " + file.string() + ": " + *problem);
  return !problem;
}

bool WritePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba) {
  // Clamping negatives to 0 keeps the unsigned product from wrapping. A 4x2 picture has rows of 16
  // bytes and needs 32; a 0x0 one passes with an empty span and is refused by the other overload.
  const std::size_t row = static_cast<std::size_t>(std::max(width, 0)) * 4;
  if (rgba.size() != row * static_cast<std::size_t>(std::max(height, 0))) {
    LogWarning("cannot write " + file.string() + ": " + std::to_string(rgba.size()) + " bytes are no picture of " +
               std::to_string(width) + "x" + std::to_string(height));
    return false;
  }
  return WritePng(file, width, height, [&](int first, int count, std::span<std::uint8_t> out) {
    std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(row) * first, row * static_cast<std::size_t>(count),
                out.begin());
  });
}

}  // namespace engine::render
