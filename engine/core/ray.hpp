// Ray: an origin and a normalised direction in world space.
#pragma once

#include "engine/core/math.hpp"

namespace engine {

struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};  // normalised
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
