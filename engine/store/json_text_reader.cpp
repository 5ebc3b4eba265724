// The lexical half of the direct reader: white space, literals, strings, numbers, skipped values.
#include "engine/store/json_text_reader.hpp"

#include <array>
#include <charconv>
#include <cstdint>
#include <system_error>
#include <version>

namespace engine::json_detail {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Text a string may hold as it stands: printable ASCII but the quote and the backslash. Control
// characters are errors; other bytes need their UTF-8 checked, which the document reader does.
bool IsPlain(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x20 && b < 0x80 && c != '"' && c != '\\';
}

// The character a two-character escape stands for; '\0' for \u (left to the document) and errors.
char Unescaped(char c) {
  switch (c) {
    case '"':
      return '"';
    case '\\':
      return '\\';
    case '/':
      return '/';
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    default:
      return '\0';
  }
}

}  // namespace

bool TextCursor::TakeLiteral(std::string_view word) {
  SkipSpace();
  if (text_.substr(pos_, word.size()) != word) return false;
  pos_ += word.size();
  return true;
}

bool TextCursor::ReadKey(std::string_view& key) {
  if (!Take('"')) return false;
  const std::size_t start = pos_;
  while (pos_ < text_.size() && IsPlain(text_[pos_])) ++pos_;
  if (pos_ == text_.size() || text_[pos_] != '"') return false;
  key = text_.substr(start, pos_ - start);
  ++pos_;
  return true;
}

bool TextCursor::ReadString(std::string& out) {
  if (!Take('"')) return false;
  out.clear();
  for (;;) {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsPlain(text_[pos_])) ++pos_;
    out.append(text_.data() + start, pos_ - start);
    if (pos_ == text_.size()) return false;
    const char c = text_[pos_++];
    if (c == '"') return true;
    if (c != '\\' || pos_ == text_.size()) return false;
    const char unescaped = Unescaped(text_[pos_++]);
    if (unescaped == '\0') return false;
    out += unescaped;
  }
}

bool TextCursor::SkipString() {
  if (!Take('"')) return false;
  for (;;) {
    while (pos_ < text_.size() && IsPlain(text_[pos_])) ++pos_;
    if (pos_ == text_.size()) return false;
    const char c = text_[pos_++];
    if (c == '"') return true;
    if (c != '\\' || pos_ == text_.size() || Unescaped(text_[pos_++]) == '\0') return false;
  }
}

bool TextCursor::ReadNumber(JsonNumber& out) {
  SkipSpace();
  const std::size_t start = pos_;
  // The digits as one whole number, while it has few enough of them to be exact.
  std::uint64_t mantissa = 0;
  int mantissaDigits = 0;
  auto digits = [&] {
    const std::size_t first = pos_;
    for (; pos_ < text_.size() && IsDigit(text_[pos_]); ++pos_) {
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(text_[pos_] - '0');
      ++mantissaDigits;
    }
    return pos_ > first;
  };
  const bool negative = pos_ < text_.size() && text_[pos_] == '-';
  if (negative) ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '0') {
    ++pos_;
  } else if (!digits()) {
    return false;
  }
  bool whole = true;
  int exponent = 0;  // of ten, applied to the mantissa
  if (pos_ < text_.size() && text_[pos_] == '.') {
    ++pos_;
    const int before = mantissaDigits;
    if (!digits()) return false;
    exponent -= mantissaDigits - before;
    whole = false;
  }
  if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
    ++pos_;
    const bool down = pos_ < text_.size() && text_[pos_] == '-';
    if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
    const std::size_t first = pos_;
    int written = 0;
    for (; pos_ < text_.size() && IsDigit(text_[pos_]); ++pos_)
      if (pos_ - first < 6) written = written * 10 + (text_[pos_] - '0');
    if (pos_ == first) return false;
    // A long exponent leaves `exponent` out of the exact range below, so from_chars decides.
    exponent += pos_ - first < 6 ? (down ? -written : written) : 1000;
    whole = false;
  }
  // Up to 18 digits the mantissa holds the digits exactly; past that it may have wrapped.
  const bool exact = mantissaDigits <= 18;
  if (whole && exact) {
    // As the document reader does: whole numbers as integers while they fit in 64 bits.
    if (negative) {
      out.kind = JsonNumber::Kind::Integer;
      out.i = -static_cast<std::int64_t>(mantissa);
    } else {
      out.kind = JsonNumber::Kind::Unsigned;
      out.u = mantissa;
    }
    return true;
  }
  const char* first = text_.data() + start;
  const char* last = text_.data() + pos_;
  if (whole) {
    if (negative) {
      if (std::from_chars(first, last, out.i).ec == std::errc()) {
        out.kind = JsonNumber::Kind::Integer;
        return true;
      }
    } else if (std::from_chars(first, last, out.u).ec == std::errc()) {
      out.kind = JsonNumber::Kind::Unsigned;
      return true;
    }
  }
  out.kind = JsonNumber::Kind::Float;
  // A mantissa and a power of ten that doubles hold exactly: one rounding, so the result is the
  // correctly rounded value, as strtod gives.
  constexpr std::uint64_t kExactMantissa = std::uint64_t{1} << 53;
  static constexpr std::array<double, 23> kPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (exact && mantissa <= kExactMantissa && exponent >= -22 && exponent <= 22) {
    const auto m = static_cast<double>(mantissa);
    const double v = exponent < 0 ? m / kPowersOfTen[static_cast<std::size_t>(-exponent)]
                                  : m * kPowersOfTen[static_cast<std::size_t>(exponent)];
    out.d = negative ? -v : v;
    return true;
  }
#if defined(__cpp_lib_to_chars)
  // Correctly rounded too. Out of range (overflow, or underflow the document may still take) is
  // left to the document.
  const auto result = std::from_chars(first, last, out.d);
  return result.ec == std::errc() && result.ptr == last;
#else
  // A standard library without from_chars for doubles (the browser build's): the document reads
  // these; short decimals near 1, as level files hold, take the exact path above.
  return false;
#endif
}

bool TextCursor::SkipValue() {
  // Iterative, so that deep nesting costs no stack; `inObject[k]` says what level k is.
  std::array<bool, kMaxSkipDepth> inObject{};
  std::size_t depth = 0;
  for (;;) {
    const char c = Peek();
    bool valueDone = true;
    if (c == '{' || c == '[') {
      if (depth == kMaxSkipDepth) return false;
      ++pos_;
      const bool object = c == '{';
      if (!Take(object ? '}' : ']')) {
        inObject[depth++] = object;
        if (object) {
          if (!SkipString() || !Take(':')) return false;
        }
        valueDone = false;
      }
    } else if (c == '"') {
      if (!SkipString()) return false;
    } else if (c == 't' || c == 'f' || c == 'n') {
      if (!TakeLiteral("true") && !TakeLiteral("false") && !TakeLiteral("null")) return false;
    } else {
      JsonNumber ignored;
      if (!ReadNumber(ignored)) return false;
    }
    // After a value: close the containers it ends, or go on to the next member or element.
    while (valueDone) {
      if (depth == 0) return true;
      const bool object = inObject[depth - 1];
      if (Take(',')) {
        if (object && (!SkipString() || !Take(':'))) return false;
        valueDone = false;
      } else if (Take(object ? '}' : ']')) {
        --depth;
      } else {
        return false;
      }
    }
  }
}

}  // namespace engine::json_detail
