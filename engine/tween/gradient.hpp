// Gradient: an authored colour ramp of up to 8 colour keys and 8 alpha keys over 0..1.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct GradientColorKey {
  Color color;  // its alpha is ignored: alpha comes from the alpha keys
  float time = 0;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

enum class GradientMode {
  Blend,  // linear between neighbouring keys, in stored (not linearised) space
  Fixed,  // the value of the first key later than t
};

/// Colour and alpha are evaluated separately. A default gradient is opaque white.
class Gradient {
 public:
  static constexpr std::size_t kMaxKeys = 8;

  Gradient();
  /// Throws std::invalid_argument for more than kMaxKeys keys of either kind or no keys at all.
  /// Keys are sorted by time; times are clamped to 0..1 and stored in 16 bits as authored.
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
           GradientMode mode = GradientMode::Blend);
  /// Opaque colour keys spread evenly over 0..1 (one key: a constant colour).
  static Gradient Evenly(const std::vector<Color>& colors, GradientMode mode = GradientMode::Blend);

  /// t is clamped to 0..1; before the first key the first key's value, after the last the last's.
  Color Evaluate(float t) const;

  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  GradientMode mode() const { return mode_; }

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
  GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
