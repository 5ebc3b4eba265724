// EncodePng in the browser build, which has SDL_image's writer and no libpng of its own.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "engine/render/png_encoder.hpp"

namespace engine::render {

std::optional<std::string> EncodePng(const std::filesystem::path& file, int width, int height,
                                     std::span<const std::uint8_t> rgba, bool bottomUp) {
  const auto row = static_cast<std::ptrdiff_t>(width) * 4;
  std::vector<std::uint8_t> topDown(rgba.begin(), rgba.end());
  if (bottomUp)
    for (std::ptrdiff_t y = 0; y < height / 2; ++y)
      std::swap_ranges(topDown.begin() + row * y, topDown.begin() + row * (y + 1),
                       topDown.begin() + row * (height - 1 - y));
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return std::string(SDL_GetError());
  std::optional<std::string> problem;
  if (IMG_SavePNG(s, file.string().c_str()) != 0) {
    problem = IMG_GetError();
    std::error_code ec;
    std::filesystem::remove(file, ec);
  }
  SDL_FreeSurface(s);
  return problem;
}

}  // namespace engine::render
