// EnabledList: the components of one kind that are active and enabled, in the order they became so.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

class Component;

/// Kept by the components themselves (add in OnEnable, remove in OnDisable), so that finding every
/// live one never walks the scene. OnDisable always runs before a component goes, so an entry never
/// outlives its component.
class EnabledList {
 public:
  void Add(Component& c) {
    if (std::find(items_.begin(), items_.end(), &c) == items_.end()) items_.push_back(&c);
  }
  void Remove(Component& c) { std::erase(items_, &c); }
  const std::vector<Component*>& items() const { return items_; }

 private:
  std::vector<Component*> items_;
};

}  // namespace engine
