// Selectable: state from pointer, selection and interactable flags, shown as a colour tint.
#include "engine/ui/selectable.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine::ui {

// Turns pointer, selection and interactable flags into one SelectionState and fades the target
// graphic to that state's colour. Event handlers and setters change a field and then call
// RefreshState, which evaluates everything afresh and stops early if the state is unchanged and no
// refresh is forced. Update repeats this each frame to catch changes in the canvas groups above,
// which do not notify this object.
void Selectable::SetInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  if (!on && selected_ && !destroyed())
    if (UiSystem& ui = services().ui; ui.selected() == this) ui.SetSelected(nullptr);
  RefreshState(false);
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  for (const Transform* t = &transform(); t; t = t->parent()) {
    bool stop = false;
    for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!g->interactable()) return false;
      stop = stop || g->ignoreParentGroups();
    }
    // Tested after the inner loop, so a non-interactable group on the same object still blocks,
    // whichever order the groups come in.
    if (stop) break;
  }
  return true;
}

void Selectable::SetColors(const ColorBlock& c) {
  colors_ = c;
  // Forced because the state is the same while its colour may differ.
  RefreshState(false, true);
}

void Selectable::SetTransition(Transition t) {
  transition_ = t;
  RefreshState(true, true);
}

void Selectable::SetTargetGraphic(Graphic* g) {
  targetGraphic_ = g ? g->ref<Graphic>() : Ref<Graphic>{};
  RefreshState(true, true);
}

SelectionState Selectable::Evaluate() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  // Dragging off while held drops Pressed, and coming back before the release restores it, since
  // pointerDown_ stays set.
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (selected_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::RefreshState(bool instant, bool force) {
  if (destroyed()) return;
  const SelectionState s = Evaluate();
  if (s == state_ && !force) return;
  // Stored before the graphic is looked at, so the state stays right for widgets without a tint.
  state_ = s;
  Graphic* g = targetGraphic_.Get();
  if (transition_ != Transition::ColorTint || !g) return;
  const Color* c = &colors_.normalColor;
  switch (s) {
    case SelectionState::Normal:
      c = &colors_.normalColor;
      break;
    case SelectionState::Highlighted:
      c = &colors_.highlightedColor;
      break;
    case SelectionState::Pressed:
      c = &colors_.pressedColor;
      break;
    case SelectionState::Selected:
      c = &colors_.selectedColor;
      break;
    case SelectionState::Disabled:
      c = &colors_.disabledColor;
      break;
  }
  const float m = colors_.colorMultiplier;
  // The multiplier scales alpha too: at 2, an alpha of 0.5 is passed on as 1.
  g->CrossFadeColor({c->r * m, c->g * m, c->b * m, c->a * m}, instant ? 0 : colors_.fadeDuration);
}

void Selectable::Awake() {
  // A graphic assigned before Awake is kept.
  if (!targetGraphic_) {
    if (Graphic* g = gameObject().GetComponent<Graphic>()) targetGraphic_ = g->ref<Graphic>();
  }
}

// Forced because OnDisable resets state_ to Normal without touching the graphic, which may still
// carry an older tint.
void Selectable::OnEnable() { RefreshState(true, true); }

void Selectable::OnDisable() {
  pointerInside_ = pointerDown_ = selected_ = false;
  state_ = SelectionState::Normal;
}

// Canvas groups above may change at any time; the state follows within the frame.
void Selectable::Update() { RefreshState(false); }

// The flag refers to one of the three input members and must be written first, as Evaluate reads
// it.
void Selectable::SetFlag(bool& flag, bool value) {
  flag = value;
  RefreshState(false);
}

void Selectable::OnPointerEnter() { SetFlag(pointerInside_, true); }
void Selectable::OnPointerExit() { SetFlag(pointerInside_, false); }
void Selectable::OnPointerDown() { SetFlag(pointerDown_, true); }
void Selectable::OnPointerUp() { SetFlag(pointerDown_, false); }
void Selectable::OnSelect() { SetFlag(selected_, true); }
void Selectable::OnDeselect() { SetFlag(selected_, false); }

}  // namespace engine::ui
