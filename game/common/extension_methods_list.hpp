// ExtensionMethodsList: list operations (swap, shuffle, shift, random picks, containment).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.hpp"

namespace game {

/// The mutating operations take a pointer so that a missing list is a report on the error log,
/// after which the list (if any) is left unchanged. Negative indexes are not reports: they throw
/// std::out_of_range, which the engine logs at the boundary of the running operation.
/// Random draws come from the engine's global generator.
class ExtensionMethodsList {
 public:
  /// Exchanges the elements at first and second.
  template <class T>
  static void Swap(std::vector<T>* list, int first, int second) {
    if (!list) return ReportSwapNull();
    const int largest = std::max(first, second);
    if (static_cast<std::int64_t>(largest) >= Length(*list)) return ReportSwapRange(largest, Length(*list));
    using std::swap;
    swap(list->at(Index(first)), list->at(Index(second)));
  }

  /// Each position in turn is exchanged with any position (not only the ones not yet visited).
  template <class T>
  static void Shuffle(std::vector<T>* list) {
    if (!list) return ReportShuffleNull();
    const int n = static_cast<int>(list->size());
    for (int i = 0; i < n; ++i) Swap(list, i, engine::GlobalRandom().Range(0, n));
  }

  /// offset > 0: the last |offset| elements move, in order, to the front; offset <= 0: the first
  /// |offset| move to the back. |offset| must be below the length.
  template <class T>
  static void Shift(std::vector<T>* list, int offset) {
    if (!list) return ReportShiftNull();
    const std::int64_t m = offset < 0 ? -static_cast<std::int64_t>(offset) : offset;
    if (m >= Length(*list)) return ReportShiftTooShort();
    const auto k = static_cast<std::ptrdiff_t>(m);
    if (offset > 0)
      std::rotate(list->begin(), list->end() - k, list->end());
    else
      std::rotate(list->begin(), list->begin() + k, list->end());
  }

  /// Exchanges two inclusive index ranges, each given by its two ends in either order; the
  /// ranges may differ in length (the elements between them shift) but must not overlap.
  template <class T>
  static void SwapRange(std::vector<T>* list, int baseFirst, int baseSecond, int destFirst, int destSecond) {
    if (!list) return ReportSwapRangeNull();
    const int largest = std::max({baseFirst, baseSecond, destFirst, destSecond});
    if (static_cast<std::int64_t>(largest) >= Length(*list)) return ReportSwapRangeRange(largest, Length(*list));
    std::size_t a0 = Index(std::min(baseFirst, baseSecond)), a1 = Index(std::max(baseFirst, baseSecond));
    std::size_t b0 = Index(std::min(destFirst, destSecond)), b1 = Index(std::max(destFirst, destSecond));
    if (b0 < a0) {
      std::swap(a0, b0);
      std::swap(a1, b1);
    }
    if (b0 <= a1) return ReportSwapRangeOverlap();
    // [a0..a1] mid [b0..b1] -> [b0..b1] mid [a0..a1], by two rotations of the span.
    auto begin = list->begin();
    const auto lenA = static_cast<std::ptrdiff_t>(a1 - a0 + 1), lenB = static_cast<std::ptrdiff_t>(b1 - b0 + 1);
    const auto first = begin + static_cast<std::ptrdiff_t>(a0), last = begin + static_cast<std::ptrdiff_t>(b1) + 1;
    std::rotate(first, first + lenA, last);               // mid B A
    std::rotate(first, last - lenB - lenA, last - lenA);  // B mid A
  }

  /// A uniformly chosen element; T{} (none, for handles and pointers) when the list is empty.
  template <class T>
  static T GetRandomValue(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list.at(static_cast<std::size_t>(engine::GlobalRandom().Range(0, static_cast<int>(list.size()))));
  }

  /// `amount` elements drawn without replacement, in the order drawn; none when the source has
  /// fewer. An amount of 0 or less gives an empty list. Equal elements count separately.
  template <class T>
  static std::optional<std::vector<T>> GetDistinctRandomValues(const std::vector<T>& source, int amount) {
    if (static_cast<std::int64_t>(source.size()) < amount) return std::nullopt;
    std::vector<T> working = source;
    std::vector<T> result;
    for (int i = 0; i < amount; ++i) {
      const auto at = static_cast<std::size_t>(engine::GlobalRandom().Range(0, static_cast<int>(working.size())));
      T picked = working.at(at);
      working.erase(std::find(working.begin(), working.end(), picked));
      result.push_back(std::move(picked));
    }
    return result;
  }

  /// Every element of values occurs in source; repeats in values need only one occurrence.
  template <class T>
  static bool ContainsAll(const std::vector<T>& source, const std::vector<T>& values) {
    std::vector<T> working = values;
    for (const T& v : values)
      if (std::find(source.begin(), source.end(), v) != source.end()) {
        auto it = std::find(working.begin(), working.end(), v);
        if (it != working.end()) working.erase(it);
      }
    return working.empty();
  }

 private:
  template <class T>
  static std::int64_t Length(const std::vector<T>& list) {
    return static_cast<std::int64_t>(list.size());
  }
  static std::size_t Index(int i) {
    if (i < 0) throw std::out_of_range("negative list index " + std::to_string(i));
    return static_cast<std::size_t>(i);
  }

  static void ReportSwapNull();
  static void ReportSwapRange(int largest, std::int64_t length);
  static void ReportShuffleNull();
  static void ReportShiftNull();
  static void ReportShiftTooShort();
  static void ReportSwapRangeNull();
  static void ReportSwapRangeRange(int largest, std::int64_t length);
  static void ReportSwapRangeOverlap();
};

}  // namespace game
