// Selectable: the base of the widgets the pointer presses (button, toggle, input field).
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/color_block.hpp"

namespace engine::ui {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class Transition { None, ColorTint };

/// State, first match wins:
///
///   not interactable (itself or a canvas group above)   Disabled
///   pointer down on it and still inside                  Pressed
///   selected (the last interactable selectable pressed)   Selected
///   pointer over it                                      Highlighted
///   otherwise                                            Normal
///
/// The pointer events come from the UiSystem's routing; a click is a press and a release on the
/// same selectable.
class Selectable : public Component {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  /// Its own flag and every enabled canvas group above it (up to one that ignores its parents).
  bool IsInteractable() const;

  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& c);
  Transition transition() const { return transition_; }
  void SetTransition(Transition t);
  /// Defaults to the Graphic on the same object at Awake.
  Graphic* targetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* g);
  SelectionState currentSelectionState() const { return state_; }

  // Sent by the UiSystem.
  virtual void OnPointerEnter();
  virtual void OnPointerExit();
  virtual void OnPointerDown();
  virtual void OnPointerUp();
  virtual void OnPointerClick() {}
  virtual void OnSelect();
  virtual void OnDeselect();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  /// Re-evaluates the state and tints the target graphic when it changed (or when forced).
  void RefreshState(bool instant, bool force = false);

 private:
  SelectionState Evaluate() const;
  void SetFlag(bool& flag, bool value);

  bool interactable_ = true;
  ColorBlock colors_;
  Transition transition_ = Transition::ColorTint;
  Ref<Graphic> targetGraphic_;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool selected_ = false;
  SelectionState state_ = SelectionState::Normal;
};

}  // namespace engine::ui
