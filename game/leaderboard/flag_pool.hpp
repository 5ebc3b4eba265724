// FlagPool and RandomizeFlag: the rivals' flag pictures and the pick of one.
#pragma once

#include <vector>

#include "game/leaderboard/picture.hpp"

namespace game {

struct FlagPool {
  std::vector<Picture> flags;
};

class RandomizeFlag {
 public:
  /// A uniformly random flag from the global generator; none when there is no pool or it is empty.
  static Picture GetRandomFlagSprite(const FlagPool* _list);
};

}  // namespace game
