// Reading a record straight from JSON text, without building a document first.
//
// It takes only text it can read exactly as the document reader does, and gives up on anything
// else: any error, a \u escape or a byte outside ASCII in a string, a known member given twice,
// unknown members nested deeper than kMaxSkipDepth, a number it cannot convert exactly. The
// caller then reads the text through the document, which gives the value or the error. So this
// reader never reports anything; it only has to be right whenever it says yes.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/store/json_number.hpp"
#include "engine/store/json_record_fields.hpp"

namespace engine::json_detail {

class TextCursor {
 public:
  static constexpr std::size_t kMaxSkipDepth = 256;

  explicit TextCursor(std::string_view text) : text_(text) {}

  /// The next character after white space, or '\0' at the end.
  char Peek() {
    SkipSpace();
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  /// Takes `c` when it is the next character after white space.
  bool Take(char c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }
  /// True when nothing but white space is left.
  bool AtEnd() {
    SkipSpace();
    return pos_ == text_.size();
  }
  bool TakeLiteral(std::string_view word);
  bool ReadString(std::string& out);
  /// A member name with no escapes, as it stands in the text.
  bool ReadKey(std::string_view& key);
  bool ReadNumber(JsonNumber& out);
  /// Any valid value, read and dropped.
  bool SkipValue();

 private:
  void SkipSpace() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
      ++pos_;
    }
  }
  bool SkipString();

  std::string_view text_;
  std::size_t pos_ = 0;
};

template <class T>
bool ReadDirect(TextCursor& c, T& out);

template <class T>
std::optional<std::conditional_t<JsonInteger<T>, std::int64_t, T>> NumberAs(const JsonNumber& n) {
  if constexpr (std::same_as<T, float>) {
    return FloatOf(n);
  } else if constexpr (std::same_as<T, double>) {
    return DoubleOf(n);
  } else {
    return IntegerWithin(n, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
  }
}

/// Calls `read(key)` for each member of the object that starts here; `read` returns 1 when it read
/// the value, 0 for a member it does not know (skipped here) and -1 to give up.
template <class Read>
bool ReadMembers(TextCursor& c, Read&& read) {
  if (!c.Take('{')) return false;
  if (c.Take('}')) return true;
  do {
    std::string_view key;
    if (!c.ReadKey(key) || !c.Take(':')) return false;
    const int r = read(key);
    if (r < 0 || (r == 0 && !c.SkipValue())) return false;
  } while (c.Take(','));
  return c.Take('}');
}

/// The fields of `out`, each zeroed first and read when its member is there.
template <class T>
bool ReadDirectFields(TextCursor& c, T& out) {
  constexpr std::size_t kCount = std::tuple_size_v<std::remove_cvref_t<decltype(T::kFields)>>;
  static_assert(kCount <= 64, "a record of more than 64 fields");
  Zero(out);
  std::uint64_t seen = 0;
  return ReadMembers(c, [&](std::string_view key) {
    return std::apply(
        [&](const auto&... field) {
          int result = 0;
          std::size_t index = 0;
          auto tryOne = [&](const auto& f) {
            const std::uint64_t bit = std::uint64_t{1} << index++;
            if (key != f.name) return false;
            // A member given twice: the document keeps the last, and its errors; leave it to it.
            result = (seen & bit) == 0 && ReadDirect(c, out.*(f.member)) ? 1 : -1;
            seen |= bit;
            return true;
          };
          (tryOne(field) || ...);
          return result;
        },
        T::kFields);
  });
}

/// Three or four float members by name (Vec3, Color); any others are skipped.
template <std::size_t N>
bool ReadDirectComponents(TextCursor& c, const std::pair<std::string_view, float*> (&components)[N]) {
  unsigned seen = 0;
  for (const auto& [name, target] : components) *target = 0.0f;
  return ReadMembers(c, [&](std::string_view key) {
    for (std::size_t k = 0; k < N; ++k) {
      if (key != components[k].first) continue;
      if ((seen & (1u << k)) != 0 || !ReadDirect(c, *components[k].second)) return -1;
      seen |= 1u << k;
      return 1;
    }
    return 0;
  });
}

template <class T>
bool ReadDirect(TextCursor& c, T& out) {
  if constexpr (std::same_as<T, bool>) {
    const bool isTrue = c.TakeLiteral("true");
    if (!isTrue && !c.TakeLiteral("false")) return false;
    out = isTrue;
    return true;
  } else if constexpr (JsonInteger<T> || std::same_as<T, float> || std::same_as<T, double>) {
    JsonNumber n;
    if (!c.ReadNumber(n)) return false;
    const auto v = NumberAs<T>(n);
    if (!v) return false;
    out = static_cast<T>(*v);
    return true;
  } else if constexpr (std::same_as<T, std::string>) {
    if (c.TakeLiteral("null")) {
      out.clear();
      return true;
    }
    return c.ReadString(out);
  } else if constexpr (std::same_as<T, Vec3>) {
    return ReadDirectComponents(c, {{"x", &out.x}, {"y", &out.y}, {"z", &out.z}});
  } else if constexpr (std::same_as<T, Color>) {
    return ReadDirectComponents(c, {{"r", &out.r}, {"g", &out.g}, {"b", &out.b}, {"a", &out.a}});
  } else if constexpr (IsVector<T>::value) {
    out.clear();
    if (c.TakeLiteral("null")) return true;
    if (!c.Take('[')) return false;
    if (c.Take(']')) return true;
    do {
      typename T::value_type element{};
      if (!ReadDirect(c, element)) return false;
      out.push_back(std::move(element));
    } while (c.Take(','));
    return c.Take(']');
  } else if constexpr (JsonRecordType<T>) {
    if (c.TakeLiteral("null")) {
      Zero(out);
      return true;
    }
    return ReadDirectFields(c, out);
  } else {
    static_assert(kAlwaysFalse<T>, "unsupported JSON record field type");
  }
}

/// The record `text` holds, read into `out`; false when the text must go through the document
/// (`out` is then left part-read).
template <JsonRecordType T>
bool ReadRecordDirect(std::string_view text, T& out) {
  TextCursor c(text);
  return ReadDirectFields(c, out) && c.AtEnd();
}

}  // namespace engine::json_detail
