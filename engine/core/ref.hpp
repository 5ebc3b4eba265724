// Ref<T>: a non-owning handle to an engine object that reads as none once the object is gone.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

/// Thrown when code uses a handle whose object has been destroyed (or was never set).
/// The engine catches it at the hook, routine or callback boundary and logs it.
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A handle is a weak reference: the scene owns every object, a handle never extends a lifetime
/// and never dangles. `if (ref)` is the "is it alive" test; `->` throws MissingReferenceError on a
/// dead handle, so stale use stops that operation instead of being undefined behaviour.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: reads naturally as "none"
  explicit Ref(const std::shared_ptr<T>& p) : p_(p), raw_(p.get()) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : p_(other.Weak()), raw_(other.Raw()) {}  // NOLINT: upcast

  explicit operator bool() const { return !p_.expired(); }
  bool Alive() const { return !p_.expired(); }

  /// The object, or nullptr when it is gone.
  T* Get() const { return p_.expired() ? nullptr : raw_; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }

  /// A handle to a gone object equals none, as it equals every other gone handle.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

  const std::weak_ptr<T>& Weak() const { return p_; }
  T* Raw() const { return raw_; }  // identity only; never dereference without Alive()

  void Reset() {
    p_.reset();
    raw_ = nullptr;
  }

 private:
  T& Checked() const {
    if (p_.expired()) throw MissingReferenceError("the object has been destroyed or was never assigned");
    return *raw_;
  }

  std::weak_ptr<T> p_;
  T* raw_ = nullptr;
};

/// Checked downcast of a handle; none when the object is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& r) {
  auto sp = r.Weak().lock();
  if (!sp) return {};
  if (auto d = std::dynamic_pointer_cast<U>(sp)) return Ref<U>(d);
  return {};
}

}  // namespace engine
