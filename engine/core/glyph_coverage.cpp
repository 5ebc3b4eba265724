/*
 * Keeps a character set as sorted ranges with a gap between neighbours. The constructor and
 * FromPredicate both establish that form, and it lets Intersect walk two sets in one pass and
 * Covers use a binary search.
 */
#include "engine/core/glyph_coverage.hpp"

#include <algorithm>

namespace engine {

GlyphCoverage::GlyphCoverage(std::vector<Range> ranges) {
  std::erase_if(ranges, [](const Range& r) { return r.first > r.second; });
  std::sort(ranges.begin(), ranges.end());
  for (const Range& r : ranges) {
    // The + 1 also joins ranges that merely touch: 10-20 and 21-30 become 10-30.
    if (!ranges_.empty() && r.first <= ranges_.back().second + 1) {
      ranges_.back().second = std::max(ranges_.back().second, r.second);
    } else {
      ranges_.push_back(r);
    }
  }
}

GlyphCoverage GlyphCoverage::FromPredicate(const std::function<bool(char32_t)>& covered) {
  constexpr char32_t kLast = 0x10FFFF;
  std::vector<Range> ranges;
  for (char32_t c = 0; c <= kLast; ++c) {
    if (!covered(c)) continue;
    if (!ranges.empty() && ranges.back().second + 1 == c) {
      ranges.back().second = c;
    } else {
      ranges.emplace_back(c, c);
    }
  }
  GlyphCoverage g;
  g.ranges_ = std::move(ranges);
  return g;
}

GlyphCoverage GlyphCoverage::Intersect(const GlyphCoverage& other) const {
  GlyphCoverage out;
  auto a = ranges_.begin();
  auto b = other.ranges_.begin();
  // Each step drops the range that ends first, since nothing later in the other set can meet it.
  while (a != ranges_.end() && b != other.ranges_.end()) {
    const char32_t first = std::max(a->first, b->first);
    const char32_t last = std::min(a->second, b->second);
    if (first <= last) out.ranges_.emplace_back(first, last);
    (a->second < b->second ? a : b)++;
  }
  return out;
}

bool GlyphCoverage::Covers(char32_t c) const {
  // The first range that ends at or after c.
  const auto it =
      std::lower_bound(ranges_.begin(), ranges_.end(), c, [](const Range& r, char32_t v) { return r.second < v; });
  // The range found may start after c: with 10-20 and 30-40, 25 finds 30-40 and is not covered.
  return it != ranges_.end() && it->first <= c;
}

}  // namespace engine
