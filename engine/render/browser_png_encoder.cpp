// EncodePng in the browser build, which has SDL_image's writer and no libpng of its own: the bands
// are gathered into one picture first.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/render/png_encoder.hpp"

namespace engine::render {

std::optional<std::string> EncodePng(std::FILE* out, int width, int height, const PngBandSource& source) {
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> whole(row * static_cast<std::size_t>(height));
  for (int first = 0; first < height; first += kPngBandRows) {
    const int count = std::min(kPngBandRows, height - first);
    source(first, count,
           std::span<std::uint8_t>(whole.data() + row * static_cast<std::size_t>(first),
                                   row * static_cast<std::size_t>(count)));
  }
  std::optional<std::string> problem;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(whole.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_RWops* rw = s ? SDL_RWFromFP(out, SDL_FALSE) : nullptr;
  if (!rw) {
    problem = SDL_GetError();
  } else if (IMG_SavePNG_RW(s, rw, 1) != 0) {
    problem = IMG_GetError();
  }
  SDL_FreeSurface(s);
  if (std::fclose(out) != 0 && !problem) problem = std::strerror(errno);
  return problem;
}

}  // namespace engine::render
