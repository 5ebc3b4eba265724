// Shown<T>: a field of a drawable component whose every change bumps the change stamp.
#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/change_stamp.hpp"
#include "engine/core/math.hpp"

namespace engine {

namespace detail {
// Exact comparison: a change too small for Color's tolerant == is still stored, and drawn.
inline bool SameShown(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
template <class T>
bool SameShown(const T& a, const T& b) {
  return a == b;
}
}  // namespace detail

/// Reads as a `const T&`; writes go through assignment (or `Set`), which stores the value and
/// bumps the stamp when it differs. Copying a component's fields (a cloned material) does not
/// bump: the copy is not drawn until something places it, and that placement bumps.
template <class T>
class Shown {
 public:
  Shown() = default;
  template <class U, class = std::enable_if_t<std::is_constructible_v<T, U&&>>>
  Shown(U&& v) : value_(std::forward<U>(v)) {}  // NOLINT: implicit, so fields keep their initialisers
  Shown(const Shown&) = default;
  Shown(Shown&&) noexcept = default;
  Shown& operator=(const Shown& o) {
    Set(o.value_);
    return *this;
  }
  Shown& operator=(Shown&& o) {
    Set(std::move(o.value_));
    return *this;
  }
  Shown& operator=(const T& v) {  // also takes a braced value: colour = {1, 1, 1, 0.5f}
    Set(v);
    return *this;
  }
  template <class U, class = std::enable_if_t<std::is_assignable_v<T&, U&&> && !std::is_same_v<std::decay_t<U>, T>>>
  Shown& operator=(U&& v) {
    Set(T(std::forward<U>(v)));
    return *this;
  }

  void Set(T v) {
    if (detail::SameShown(value_, v)) return;
    value_ = std::move(v);
    ChangeStamp::Bump();
  }
  const T& get() const { return value_; }
  operator const T&() const { return value_; }  // NOLINT: reads as the value
  /// Members of the value; for a shared pointer, of what it points at.
  auto operator->() const {
    if constexpr (requires(const T& t) { t.operator->(); })
      return value_.operator->();
    else
      return &value_;
  }
  decltype(auto) operator*() const requires requires(const T& t) { *t; }
  { return *value_; }
  /// A shared pointer (or other class value) tests as it would.
  explicit operator bool() const requires std::is_class_v<T> && std::is_constructible_v<bool, const T&> {
    return static_cast<bool>(value_);
  }

  friend bool operator==(const Shown& a, const Shown& b) { return a.value_ == b.value_; }
  template <class U>
  requires(!std::is_same_v<U, Shown>) && requires(const T& t, const U& u) { t == u; }
  friend bool operator==(const Shown& a, const U& b) { return a.value_ == b; }

 private:
  T value_{};
};

}  // namespace engine
