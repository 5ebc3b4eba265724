// AlphaCoverage: a summed-area table of opaque texels and the texel ranges a sampler reaches.
#include "engine/render/alpha_coverage.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::render {

namespace {

/// Texels [first, last] a sampler reads along one side of `size` texels for coordinates in [lo, hi].
struct Span {
  std::int64_t first, last;
};

Span Reached(float lo, float hi, int size, TextureFilter filter) {
  const double n = size;
  // Far outside any sane window: treat as the whole picture, and keep the arithmetic finite.
  if (!std::isfinite(lo) || !std::isfinite(hi) || std::abs(lo) > 1e6f || std::abs(hi) > 1e6f) return {0, size - 1};
  if (filter == TextureFilter::Nearest)
    return {static_cast<std::int64_t>(std::floor(lo * n)), static_cast<std::int64_t>(std::floor(hi * n))};
  return {static_cast<std::int64_t>(std::floor(lo * n - 0.5)), static_cast<std::int64_t>(std::floor(hi * n - 0.5)) + 1};
}

}  // namespace

AlphaCoverage::AlphaCoverage(int width, int height, std::span<const std::uint8_t> rgba)
    : width_(width), height_(height) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4)
    throw std::invalid_argument("AlphaCoverage: pixels do not match the size");
  const auto w1 = static_cast<std::size_t>(width) + 1;
  sums_.assign(w1 * (static_cast<std::size_t>(height) + 1), 0);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = rgba.data() + static_cast<std::size_t>(height - 1 - y) * width * 4;
    std::int32_t run = 0;
    for (int x = 0; x < width; ++x) {
      run += row[x * 4 + 3] != 0 ? 1 : 0;
      sums_[(y + 1) * w1 + x + 1] = sums_[y * w1 + x + 1] + run;
    }
  }
}

std::int64_t AlphaCoverage::CountInside(int x0, int x1, int y0, int y1) const {
  if (x0 >= x1 || y0 >= y1) return 0;
  const auto w1 = static_cast<std::size_t>(width_) + 1;
  return std::int64_t{sums_[y1 * w1 + x1]} - sums_[y0 * w1 + x1] - sums_[y1 * w1 + x0] + sums_[y0 * w1 + x0];
}

std::int64_t AlphaCoverage::Count(std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1,
                                  TextureWrap wrap) const {
  // Each side becomes at most two ranges inside the picture (or the whole side once it spans it).
  const auto ranges = [wrap](std::int64_t a, std::int64_t b, int n, std::pair<int, int> out[2]) -> int {
    if (wrap == TextureWrap::Clamp) {
      out[0] = {static_cast<int>(std::clamp<std::int64_t>(a, 0, n - 1)),
                static_cast<int>(std::clamp<std::int64_t>(b - 1, 0, n - 1)) + 1};
      return 1;
    }
    if (b - a >= n) {
      out[0] = {0, n};
      return 1;
    }
    const auto s = static_cast<int>(((a % n) + n) % n);
    const int e = s + static_cast<int>(b - a);
    if (e <= n) {
      out[0] = {s, e};
      return 1;
    }
    out[0] = {s, n};
    out[1] = {0, e - n};
    return 2;
  };
  std::pair<int, int> xs[2], ys[2];
  const int nx = ranges(x0, x1, width_, xs), ny = ranges(y0, y1, height_, ys);
  std::int64_t total = 0;
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) total += CountInside(xs[i].first, xs[i].second, ys[j].first, ys[j].second);
  return total;
}

bool AlphaCoverage::ClearOver(Vec2 uvMin, Vec2 uvMax, const Sampling& s) const {
  for (int level = 0;; ++level) {
    const int w = std::max(1, width_ >> level), h = std::max(1, height_ >> level);
    const Span sx = Reached(uvMin.x, uvMax.x, w, s.filter), sy = Reached(uvMin.y, uvMax.y, h, s.filter);
    // A texel of this level is a mean of base texels at most one block beyond its own block.
    const std::int64_t bx = static_cast<std::int64_t>(width_) / w, by = static_cast<std::int64_t>(height_) / h;
    const std::int64_t padX = level == 0 ? 0 : bx, padY = level == 0 ? 0 : by;
    if (Count(sx.first * bx - padX, (sx.last + 1) * bx + padX, sy.first * by - padY, (sy.last + 1) * by + padY,
              s.wrap) > 0)
      return false;
    if (!s.mipmaps || (w == 1 && h == 1)) return true;
  }
}

}  // namespace engine::render
