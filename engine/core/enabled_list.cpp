/*
 * Removal costs constant time because Remove nulls the slot the component remembers, and items()
 * squeezes the nulls out, keeping order, before handing over the vector.
 */
#include "engine/core/enabled_list.hpp"

#include <stdexcept>

#include "engine/core/component.hpp"

namespace engine {

void EnabledList::Add(Component& c) {
  if (c.enabledList_ == this) return;
  if (c.enabledList_) throw std::logic_error("a component can be in one enabled list only");
  c.enabledList_ = this;
  c.enabledSlot_ = items_.size();
  items_.push_back(&c);
  version_ = ++changeCounter_;
}

void EnabledList::Remove(Component& c) {
  if (c.enabledList_ != this) return;
  items_[c.enabledSlot_] = nullptr;
  c.enabledList_ = nullptr;
  ++holes_;
  version_ = ++changeCounter_;
}

const std::vector<Component*>& EnabledList::items() const {
  if (holes_ > 0) Compact();
  return items_;
}

void EnabledList::Compact() const {
  std::size_t out = 0;
  for (Component* c : items_) {
    if (!c) continue;
    // {A, null, B} becomes {A, B}: B's slot must change from 2 to 1, or a later Remove(B) would
    // index the wrong entry.
    c->enabledSlot_ = out;
    items_[out++] = c;
  }
  items_.resize(out);
  holes_ = 0;
}

}  // namespace engine
