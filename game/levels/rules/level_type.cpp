#include "game/levels/rules/level_type.hpp"

#include <cmath>
#include <cstdint>

namespace game {

float QuantiseChannel(float c) {
  const double scaled = static_cast<double>(c) * 255.0;
  // Far outside any authored value; clamp so that the conversion itself is defined.
  if (!std::isfinite(scaled)) return 0.0f;
  const double clamped = std::fmax(-9.0e18, std::fmin(9.0e18, std::trunc(scaled)));
  const auto low = static_cast<std::uint8_t>(static_cast<std::int64_t>(clamped) & 0xFF);
  return static_cast<float>(low) / 255.0f;
}

engine::Color QuantiseColor(float r, float g, float b) {
  return {QuantiseChannel(r), QuantiseChannel(g), QuantiseChannel(b), 1.0f};
}

}  // namespace game
