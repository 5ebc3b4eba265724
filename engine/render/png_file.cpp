// WritePng: the checks and the warning; the encoding is the platform's.
#include "engine/render/png_file.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/render/png_encoder.hpp"

namespace engine::render {

bool WritePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba,
              bool bottomUp) {
  std::optional<std::string> problem;
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    problem = "no picture of " + std::to_string(width) + "x" + std::to_string(height) + " in " +
              std::to_string(rgba.size()) + " bytes";
  } else {
    problem = EncodePng(file, width, height, rgba, bottomUp);
  }
  if (problem) LogWarning("cannot write " + file.string() + ": " + *problem);
  return !problem;
}

}  // namespace engine::render
