// Published<T>: the handle a component that exists once per scene publishes for the code that
// reaches it by type (`static Published<M_Level> I;`). It never dangles: a destroyed instance
// reads as none.
#pragma once

#include "engine/core/ref.hpp"

namespace game {

/// Which instance holds the handle when several publish themselves.
enum class PublishRule {
  LastCreated,  // every new instance takes the handle over
  FirstAlive,   // an instance takes it only while it is empty or its holder is gone
};

template <class T, PublishRule Rule = PublishRule::LastCreated>
class Published {
 public:
  /// At creation. Returns whether `instance` now holds the handle.
  bool Publish(T& instance) {
    if (Rule == PublishRule::FirstAlive && ref_) return ref_.Get() == &instance;
    ref_ = instance.template ref<T>();
    return true;
  }
  /// At destruction: an instance lets go of the handle only if it holds it.
  void Withdraw(const T& instance) {
    if (ref_.Get() == &instance) ref_.Reset();
  }

  /// The published instance, else the one `find` returns (a T* or nullptr), which is then
  /// published: for handles asked for before their instance is created.
  template <class Find>
  T* GetOr(Find&& find) {
    if (T* t = ref_.Get()) return t;
    if (T* found = find()) ref_ = found->template ref<T>();
    return ref_.Get();
  }

  T* Get() const { return ref_.Get(); }
  const engine::Ref<T>& ref() const { return ref_; }
  explicit operator bool() const { return static_cast<bool>(ref_); }
  /// Throws engine::MissingReferenceError when none is published.
  T* operator->() const { return ref_.operator->(); }
  T& operator*() const { return *ref_; }
  void Reset() { ref_.Reset(); }

 private:
  engine::Ref<T> ref_;
};

}  // namespace game
