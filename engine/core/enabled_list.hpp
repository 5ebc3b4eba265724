// EnabledList: the components of one kind that are active and enabled, in the order they became so.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

/// Kept by the components themselves (add in OnEnable, remove in OnDisable), so that finding every
/// live one never walks the scene. OnDisable always runs before a component goes, so an entry never
/// outlives its component.
class EnabledList {
 public:
  void Add(Component& c) {
    if (std::find(items_.begin(), items_.end(), &c) != items_.end()) return;
    items_.push_back(&c);
    version_ = ++changeCounter_;
  }
  void Remove(Component& c) {
    if (std::erase(items_, &c) > 0) version_ = ++changeCounter_;
  }
  const std::vector<Component*>& items() const { return items_; }
  /// Changes with every addition and removal; never repeats within the process, across lists.
  std::uint64_t version() const { return version_; }

 private:
  inline static std::uint64_t changeCounter_ = 0;
  std::vector<Component*> items_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
