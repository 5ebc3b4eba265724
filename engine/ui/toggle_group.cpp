// ToggleGroup: membership and the one-on rule.
#include "engine/ui/toggle_group.hpp"

#include <algorithm>

#include "engine/ui/toggle.hpp"

namespace engine::ui {

void ToggleGroup::RegisterToggle(Toggle& t) {
  // Handles whose toggle is gone are dropped on registering as well as on unregistering, so the
  // list does not gather dead entries; a toggle already listed is not added twice.
  std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
  for (const auto& r : toggles_)
    if (r.Get() == &t) return;
  toggles_.push_back(t.ref<Toggle>());
}

void ToggleGroup::UnregisterToggle(Toggle& t) {
  // Matches by raw pointer and clears dead handles in the same pass; removing a toggle that is not
  // listed changes nothing for the live ones.
  std::erase_if(toggles_, [&t](const Ref<Toggle>& r) { return !r || r.Raw() == &t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
  const auto members = toggles_;  // a listener may change the group
  for (const auto& r : members) {
    Toggle* t = r.Get();
    if (!t || t == &on) continue;
    if (notify)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const auto& r : toggles_)
    if (Toggle* t = r.Get(); t && t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  // A grouped toggle refuses to switch off while it is the last one on, so switch-off is allowed
  // for the length of the loop and the earlier setting is put back at the end.
  const bool allowed = allowSwitchOff_;
  allowSwitchOff_ = true;
  const auto members = toggles_;
  for (const auto& r : members) {
    if (Toggle* t = r.Get()) {
      if (notify)
        t->SetIsOn(false);
      else
        t->SetIsOnWithoutNotify(false);
    }
  }
  allowSwitchOff_ = allowed;
}

}  // namespace engine::ui
