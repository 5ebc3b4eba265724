// RankRange: a pair (x, y) of ranks that holds every rank r with x < r <= y.
#pragma once

#include <tuple>
#include <vector>

#include "engine/store/json_record.hpp"

namespace game {

struct RankRange {
  int x = 0;
  int y = 0;
  /// The lower bound is excluded and the upper one included: (0, 3) holds 1, 2 and 3.
  bool Holds(int rank) const { return x < rank && rank <= y; }
  static constexpr auto kFields =
      std::make_tuple(engine::JsonField("x", &RankRange::x), engine::JsonField("y", &RankRange::y));
};

/// True when any pair of the list holds the rank.
inline bool AnyHolds(const std::vector<RankRange>& ranges, int rank) {
  for (const RankRange& r : ranges)
    if (r.Holds(rank)) return true;
  return false;
}

}  // namespace game
