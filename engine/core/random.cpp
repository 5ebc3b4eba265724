#include "engine/core/random.hpp"

#include <chrono>

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
  std::uint64_t a = SplitMix(seed);
  std::uint64_t b = SplitMix(seed);
  s_[0] = static_cast<std::uint32_t>(a);
  s_[1] = static_cast<std::uint32_t>(a >> 32);
  s_[2] = static_cast<std::uint32_t>(b);
  s_[3] = static_cast<std::uint32_t>(b >> 32);
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

std::uint32_t Random::NextU32() {
  const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

int Random::Range(int min, int max) {
  if (min == max) return min;
  if (min > max) {
    // (max, min]: draw in [max, min) and shift by one.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(min) - max);
    return static_cast<int>(static_cast<std::int64_t>(max) + 1 +
                            static_cast<std::int64_t>((static_cast<std::uint64_t>(NextU32()) * span) >> 32));
  }
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Multiply-shift keeps the draw unbiased enough for game use and needs no division.
  return static_cast<int>(static_cast<std::int64_t>(min) +
                          static_cast<std::int64_t>((static_cast<std::uint64_t>(NextU32()) * span) >> 32));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 steps, so 0 and 1 are both reachable.
  return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
  if (min > max) {
    const float t = min;
    min = max;
    max = t;
  }
  return min + (max - min) * Value();
}

Vec3 Random::InsideUnitSphere() {
  // Rejection from the cube keeps the volume uniform; about half the draws are kept.
  for (;;) {
    const Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

Random& GlobalRandom() {
  static Random r(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return r;
}

}  // namespace engine
