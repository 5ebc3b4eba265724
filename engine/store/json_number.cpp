// Number conversion for records: integers truncate, floats clamp to the largest finite float.
#include "engine/store/json_number.hpp"

#include <cmath>
#include <limits>

namespace engine::json_detail {
namespace {

// Half an ulp above FLT_MAX: anything below still rounds to a finite float.
constexpr double kFloatOverflow = 0x1.ffffffp127;

}  // namespace

double AsDouble(const JsonNumber& n) {
  switch (n.kind) {
    case JsonNumber::Kind::Unsigned:
      return static_cast<double>(n.u);
    case JsonNumber::Kind::Integer:
      return static_cast<double>(n.i);
    case JsonNumber::Kind::Float:
      break;
  }
  return n.d;
}

std::optional<std::int64_t> IntegerWithin(const JsonNumber& n, std::int64_t min, std::int64_t max) {
  std::int64_t v = 0;
  switch (n.kind) {
    case JsonNumber::Kind::Unsigned:
      if (n.u > static_cast<std::uint64_t>(max)) return std::nullopt;
      v = static_cast<std::int64_t>(n.u);
      break;
    case JsonNumber::Kind::Integer:
      v = n.i;
      break;
    case JsonNumber::Kind::Float: {
      const double t = std::trunc(n.d);
      // Checked in double before converting: an out-of-range conversion is undefined.
      if (!(t >= -0x1p63 && t < 0x1p63)) return std::nullopt;
      v = static_cast<std::int64_t>(t);
      break;
    }
  }
  if (v < min || v > max) return std::nullopt;
  return v;
}

std::optional<float> FloatOf(const JsonNumber& n) {
  const double d = AsDouble(n);
  if (!(std::fabs(d) < kFloatOverflow)) return std::nullopt;
  const double maxFloat = std::numeric_limits<float>::max();
  return static_cast<float>(std::fabs(d) > maxFloat ? std::copysign(maxFloat, d) : d);
}

std::optional<double> DoubleOf(const JsonNumber& n) {
  const double d = AsDouble(n);
  if (!std::isfinite(d)) return std::nullopt;
  return d;
}

}  // namespace engine::json_detail
