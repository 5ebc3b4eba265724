// Toggle: switching, group rules and the checkmark.
#include "engine/ui/toggle.hpp"

#include "engine/ui/graphic.hpp"
#include "engine/ui/toggle_group.hpp"

namespace engine::ui {

// Holds an on/off value, lets the group adjust a change, then fades the checkmark and tells
// listeners. Clicks and setters meet in Set, while enabling or replacing the graphic only snaps
// the checkmark to the current value.
void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g ? g->ref<Graphic>() : Ref<Graphic>{};
  PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
  group_ = g ? g->ref<ToggleGroup>() : Ref<ToggleGroup>{};
  if (!g) return;
  g->RegisterToggle(*this);
  if (isOn_) g->NotifyToggleOn(*this);
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  // Written before the group is asked. When B replaces A, A's own Set already finds B on through
  // AnyTogglesOn and so stays off.
  isOn_ = on;
  ToggleGroup* g = group_.Get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // The last toggle on stays on in a group that does not allow switching off.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
      isOn_ = true;
      // The other toggles go off, and their listeners run, before this one's listeners.
      g->NotifyToggleOn(*this, notify);
    }
  }
  PlayEffect(toggleTransition_ == ToggleTransition::None);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
  if (Graphic* g = graphic_.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0 : kFadeSeconds);
}

void Toggle::OnPointerClick() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  PlayEffect(true);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(*this);
}

}  // namespace engine::ui
