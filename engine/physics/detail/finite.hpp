// Finite-value checks for physics inputs: a NaN or an infinity would poison the whole simulation.
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/math.hpp"

namespace engine::physics::detail {

inline bool IsFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

inline void RequireFinite(float v, const char* what) {
  if (!std::isfinite(v)) throw std::invalid_argument(std::string(what) + " is not finite");
}

inline void RequireFinite(const Vec3& v, const char* what) {
  if (!IsFinite(v)) throw std::invalid_argument(std::string(what) + " is not finite");
}

}  // namespace engine::physics::detail
