// ToggleGroup: keeps at most one of its toggles on (exactly one unless switch-off is allowed).
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

  /// Switches every other toggle of the group off.
  void NotifyToggleOn(Toggle& on, bool notify = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);

  // Kept by Toggle::SetGroup.
  void RegisterToggle(Toggle& t);
  void UnregisterToggle(Toggle& t);

 private:
  std::vector<Ref<Toggle>> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace engine::ui
