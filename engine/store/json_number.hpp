// A JSON number as the text gives it, and how it converts to the fields of a record. Both readers
// of records (from a document, straight from text) convert through these, so they agree.
#pragma once

#include <cstdint>
#include <optional>

namespace engine::json_detail {

/// Whole numbers without a sign are kept as unsigned, with a sign as signed; a fraction, an
/// exponent or a whole number too large for 64 bits makes a double.
struct JsonNumber {
  enum class Kind { Unsigned, Integer, Float };
  Kind kind = Kind::Unsigned;
  std::uint64_t u = 0;
  std::int64_t i = 0;
  double d = 0;
};

double AsDouble(const JsonNumber& n);
/// Truncated toward zero; none when that lies outside [min, max].
std::optional<std::int64_t> IntegerWithin(const JsonNumber& n, std::int64_t min, std::int64_t max);
/// Rounded to the nearest float, the largest float for values that still round below infinity;
/// none beyond.
std::optional<float> FloatOf(const JsonNumber& n);
/// None for a value that is not finite.
std::optional<double> DoubleOf(const JsonNumber& n);

}  // namespace engine::json_detail
