// Button: a selectable that runs its click listeners when pressed and released on it.
#pragma once

#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine::ui {

class Button : public Selectable {
 public:
  /// Runs only while the button is active, enabled and interactable.
  UiEvent<> onClick;

  void OnPointerClick() override;
};

}  // namespace engine::ui
