// Toggle: an on/off selectable that shows a checkmark graphic when on and notifies changes.
#pragma once

#include "engine/core/ref.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine::ui {

class Graphic;
class ToggleGroup;

enum class ToggleTransition { None, Fade };

/// A click flips isOn. In a group, switching one on switches the others off, and the last one
/// on cannot be switched off unless the group allows it.
class Toggle : public Selectable {
 public:
  static constexpr float kFadeSeconds = 0.1f;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  /// Shown (alpha 1) when on, hidden (alpha 0) when off.
  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* g);
  ToggleTransition toggleTransition() const { return toggleTransition_; }
  void SetToggleTransition(ToggleTransition t) { toggleTransition_ = t; }
  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* g);

  UiEvent<bool> onValueChanged;

  void OnPointerClick() override;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Set(bool on, bool notify);
  void PlayEffect(bool instant);

  bool isOn_ = false;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
  ToggleTransition toggleTransition_ = ToggleTransition::Fade;
};

}  // namespace engine::ui
