/*
 * Holds a colour ramp as two independent key lists, one for colour and one for alpha, and samples
 * it at a time. The constructor takes the lists over and passes both through Prepare, which
 * checks, rounds and sorts them; Evaluate relies on that, as its binary search needs sorted,
 * non-empty lists.
 */
#include "engine/tween/gradient.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {
namespace {

// Key times are kept as 16-bit fractions, so evaluation matches what an editor stored.
float StoredTime(float t) { return std::round(Clamp01(t) * 65535.0f) / 65535.0f; }

template <class Key>
void Prepare(std::vector<Key>& keys, const char* what) {
  if (keys.empty() || keys.size() > Gradient::kMaxKeys)
    throw std::invalid_argument(std::string("a gradient needs 1 to 8 ") + what + " keys");
  // Rounding comes before sorting, so keys that fall on the same 16-bit step count as equal and
  // the stable sort keeps them in authored order.
  for (Key& k : keys) k.time = StoredTime(k.time);
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Index of the first key later than t, or keys.size() when none is.
template <class Key>
std::size_t FirstLater(const std::vector<Key>& keys, float t) {
  return static_cast<std::size_t>(
      std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Key& k) { return x < k.time; }) - keys.begin());
}

// Evaluates one channel family: `get` reads a key's value, `mix` blends two values.
template <class Key, class Get, class Mix>
auto EvaluateKeys(const std::vector<Key>& keys, GradientMode mode, float t, Get get, Mix mix) {
  const std::size_t i = FirstLater(keys, t);
  if (i == 0) return get(keys.front());
  // From here on a.time <= t < b.time holds. Keys sharing a time therefore make a hard step: at
  // that time the last of them already applies.
  if (i == keys.size()) return get(keys.back());
  if (mode == GradientMode::Fixed) return get(keys[i]);
  const Key& a = keys[i - 1];
  const Key& b = keys[i];
  const float span = b.time - a.time;
  // With keys at 0.2 and 0.6, t = 0.3 gives about 0.1 / 0.4 = 0.25.
  const float f = span > 0 ? (t - a.time) / span : 1.0f;
  return mix(get(a), get(b), f);
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::White(), 0.0f}, {Color::White(), 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : colorKeys_(std::move(colorKeys)), alphaKeys_(std::move(alphaKeys)), mode_(mode) {
  Prepare(colorKeys_, "colour");
  Prepare(alphaKeys_, "alpha");
}

Gradient Gradient::Evenly(const std::vector<Color>& colors, GradientMode mode) {
  std::vector<GradientColorKey> keys;
  const std::size_t n = colors.size();
  for (std::size_t i = 0; i < n; ++i)
    keys.push_back({colors[i], n == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(n - 1)});
  return Gradient(std::move(keys), {{1.0f, 0.0f}, {1.0f, 1.0f}}, mode);
}

Color Gradient::Evaluate(float t) const {
  t = Clamp01(t);
  Color c = EvaluateKeys(
      colorKeys_, mode_, t, [](const GradientColorKey& k) { return k.color; },
      [](const Color& a, const Color& b, float f) { return Lerp(a, b, f); });
  // Overwrites whatever alpha the colour blend produced.
  c.a = EvaluateKeys(
      alphaKeys_, mode_, t, [](const GradientAlphaKey& k) { return k.alpha; },
      [](float a, float b, float f) { return Lerp(a, b, f); });
  return c;
}

}  // namespace engine
