// GlyphCoverage: the set of characters a font draws, as sorted ranges of code points.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class GlyphCoverage {
 public:
  using Range = std::pair<char32_t, char32_t>;  // first and last code point, both included

  GlyphCoverage() = default;
  /// Ranges in any order, overlapping or not.
  explicit GlyphCoverage(std::vector<Range> ranges);
  /// Every code point from 0 to U+10FFFF for which `covered` holds.
  static GlyphCoverage FromPredicate(const std::function<bool(char32_t)>& covered);

  bool Covers(char32_t c) const;
  /// The characters both cover.
  GlyphCoverage Intersect(const GlyphCoverage& other) const;
  const std::vector<Range>& ranges() const { return ranges_; }
  bool empty() const { return ranges_.empty(); }

 private:
  std::vector<Range> ranges_;  // sorted, disjoint, not touching
};

}  // namespace engine
