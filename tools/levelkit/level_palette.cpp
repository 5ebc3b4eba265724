// The soft and vivid palettes of generated levels.
#include "tools/levelkit/level_palette.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace game::levelkit {
namespace {

// PaintBoard draws indices into this table, so adding or reordering entries changes the colours a
// given seed produces.
constexpr std::array<Rgb8, 16> kSoft{{
    {255, 204, 188},  // peach
    {186, 232, 210},  // mint
    {214, 200, 240},  // lavender
    {186, 220, 246},  // sky
    {248, 196, 214},  // rose
    {252, 236, 176},  // butter
    {204, 226, 188},  // sage
    {255, 186, 170},  // coral
    {232, 196, 236},  // lilac
    {176, 232, 234},  // aqua
    {255, 218, 180},  // apricot
    {196, 206, 246},  // periwinkle
    {250, 214, 206},  // blush
    {184, 236, 220},  // seafoam
    {246, 244, 184},  // lemon
    {200, 224, 240},  // powder blue
}};

// The length must share no factor with the step of 3 in PieceColours: with 12 entries the colours
// would repeat after four pieces.
constexpr std::array<Rgb8, 10> kVivid{{
    {240, 84, 80},
    {255, 160, 40},
    {250, 210, 50},
    {90, 190, 90},
    {40, 170, 200},
    {70, 110, 230},
    {150, 90, 220},
    {230, 80, 170},
    {30, 190, 160},
    {200, 120, 60},
}};

// Gradient directions on the board plane (x, z), not normalised: the projection is rescaled.
constexpr std::array<std::array<int, 2>, 8> kDirections{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};

int Mix(int a, int b, float t) {
  return static_cast<int>(std::lround(static_cast<float>(a) + static_cast<float>(b - a) * t));
}

int Clamp255(long v) { return static_cast<int>(std::clamp<long>(v, 0, 255)); }

/// A deeper, slightly more saturated tone of `c` for a switched-on cell.
Rgb8 Deeper(Rgb8 c) {
  // Each channel is pushed 1.6 times as far from the mean, then darkened to 72%. Peach {255, 204,
  // 188} has mean 215 and becomes {201, 142, 124}. A strong input needs the clamp: {255, 0, 0}
  // would give 257 and -37.
  const int mean = (c.r + c.g + c.b) / 3;
  auto channel = [&](int k) {
    return Clamp255(std::lround((static_cast<float>(mean) + static_cast<float>(k - mean) * 1.6f) * 0.72f));
  };
  return {channel(c.r), channel(c.g), channel(c.b)};
}

}  // namespace

// Integer arithmetic rounds the same on every machine. For k = 100 the division gives 3941, so
// 0.3941 is written, and 0.3941 * 255 = 100.4955 truncates back to 100.
float FileChannel(int k) {
  const int clamped = std::clamp(k, 0, 255);
  if (clamped == 255) return 1.0f;  // the middle of the top step would lie above 1
  // round(10000 * (k + 0.5) / 255) in integers.
  const long tenThousandths = (20000L * clamped + 10000L + 255L) / 510L;
  return static_cast<float>(tenThousandths) / 10000.0f;
}

CellColours PaintBoard(const std::vector<engine::Vec3>& world, engine::Random& rng) {
  const int first = rng.Range(0, static_cast<int>(kSoft.size()));
  int second = rng.Range(0, static_cast<int>(kSoft.size()) - 1);
  // Stepping over first keeps the two colours different and the other 15 equally likely: with
  // first = 4, draws 0 to 3 stand and 4 to 14 become 5 to 15.
  if (second >= first) ++second;
  const auto& dir = kDirections.at(static_cast<std::size_t>(rng.Range(0, static_cast<int>(kDirections.size()))));
  std::vector<float> along;
  for (const auto& p : world) along.push_back(p.x * static_cast<float>(dir[0]) + p.z * static_cast<float>(dir[1]));
  // An empty board has no minimum to dereference; it yields empty colour lists.
  const auto [lo, hi] = along.empty() ? std::make_pair(0.0f, 0.0f)
                                      : std::make_pair(*std::min_element(along.begin(), along.end()),
                                                       *std::max_element(along.begin(), along.end()));
  const Rgb8 a = kSoft.at(static_cast<std::size_t>(first)), b = kSoft.at(static_cast<std::size_t>(second));
  CellColours out;
  for (const float s : along) {
    // With one cell, or all cells level along the direction, the range is zero; the midpoint
    // avoids dividing by it.
    const float t = hi > lo ? (s - lo) / (hi - lo) : 0.5f;
    const Rgb8 c{Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t)};
    const Rgb8 d = Deeper(c);
    out.r.push_back(FileChannel(c.r));
    out.g.push_back(FileChannel(c.g));
    out.b.push_back(FileChannel(c.b));
    out.ra.push_back(FileChannel(d.r));
    out.ga.push_back(FileChannel(d.g));
    out.ba.push_back(FileChannel(d.b));
  }
  return out;
}

std::vector<Rgb8> PieceColours(int count, engine::Random& rng) {
  std::vector<Rgb8> colours;
  // Stepping by 3 from a random start visits all ten entries before repeating: from 8 come 8, 1,
  // 4, 7, 0 and so on. An eleventh piece gets the first colour again. One number is drawn from rng
  // even when count is 0.
  const int offset = rng.Range(0, static_cast<int>(kVivid.size()));
  for (int i = 0; i < count; ++i) {
    colours.push_back(kVivid.at(static_cast<std::size_t>((offset + i * 3) % static_cast<int>(kVivid.size()))));
  }
  return colours;
}

}  // namespace game::levelkit
