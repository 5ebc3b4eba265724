// NextMipmapLevel: a separable box filter, across then down, in floats rounded once at the end.
#include "engine/render/mipmap_level.hpp"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

// One source pixel's share, along one axis, in a target pixel.
struct Tap {
  int index;
  float weight;
};

// The source pixels under each of `to` pixels spanning `from`, with weights summing to 1.
std::vector<std::vector<Tap>> Taps(int from, int to) {
  std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(to));
  // Seldom whole: 5 pixels onto 2 gives 2.5, so pixel 0 takes sources 0, 1 and 2 at weights 0.4,
  // 0.4 and 0.2, and pixel 1 takes 2, 3 and 4 at 0.2, 0.4 and 0.4.
  const double scale = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double lo = i * scale, hi = (i + 1) * scale;
    // Capped at `from` because rounding in `hi` could otherwise reach one pixel past the edge.
    for (int j = static_cast<int>(std::floor(lo)); j < std::min(from, static_cast<int>(std::ceil(hi))); ++j) {
      const double covered = std::min(hi, j + 1.0) - std::max(lo, static_cast<double>(j));
      if (covered > 0) taps[static_cast<std::size_t>(i)].push_back({j, static_cast<float>(covered / scale)});
    }
  }
  return taps;
}

}  // namespace

std::vector<std::uint8_t> NextMipmapLevel(std::span<const std::uint8_t> rgba, glm::ivec2 size) {
  const int w = std::max(1, size.x / 2), h = std::max(1, size.y / 2);
  // A side already 1 long maps 1 onto 1, a single tap of weight 1, so that axis is just copied.
  const auto across = Taps(size.x, w), down = Taps(size.y, h);
  // Across: size.y rows of w pixels.
  std::vector<float> rows(static_cast<std::size_t>(size.y) * static_cast<std::size_t>(w) * 4);
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < w; ++x)
      for (const Tap& t : across[static_cast<std::size_t>(x)])
        for (int c = 0; c < 4; ++c)
          rows[(static_cast<std::size_t>(y) * w + x) * 4 + c] +=
              t.weight * rgba[(static_cast<std::size_t>(y) * size.x + t.index) * 4 + c];
  // The second pass reads the float rows, not the source, so its taps index rows of width `w`.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 4; ++c) {
        float v = 0;
        for (const Tap& t : down[static_cast<std::size_t>(y)])
          v += t.weight * rows[(static_cast<std::size_t>(t.index) * w + x) * 4 + c];
        // Adding 0.5 before the cast truncates gives the nearest integer; the clamp keeps a float
        // sum slightly over 255 inside a byte.
        out[(static_cast<std::size_t>(y) * w + x) * 4 + c] =
            static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
      }
  return out;
}

}  // namespace engine::render
