// Button: click delivery.
#include "engine/ui/button.hpp"

namespace engine::ui {

void Button::OnPointerClick() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine::ui
