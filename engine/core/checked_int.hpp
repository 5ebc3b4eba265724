// Integer arithmetic that cannot overflow: values from files and saved data pass through here.
#pragma once

#include <algorithm>
#include <concepts>
#include <limits>
#include <optional>

namespace engine {

/// a + b, or nullopt when the sum does not fit in T.
template <std::integral T>
constexpr std::optional<T> CheckedAdd(T a, T b) {
  T sum{};
  if (__builtin_add_overflow(a, b, &sum)) return std::nullopt;
  return sum;
}

/// a - b, or nullopt when the difference does not fit in T.
template <std::integral T>
constexpr std::optional<T> CheckedSub(T a, T b) {
  T difference{};
  if (__builtin_sub_overflow(a, b, &difference)) return std::nullopt;
  return difference;
}

/// a + b held inside [lo, hi] (lo <= hi): a sum past either end, or one that overflows, gives that end.
template <std::integral T>
constexpr T ClampedAdd(T a, T b, T lo, T hi) {
  const std::optional<T> sum = CheckedAdd(a, b);
  if (!sum) return b > 0 ? hi : lo;
  return std::clamp(*sum, lo, hi);
}

}  // namespace engine
