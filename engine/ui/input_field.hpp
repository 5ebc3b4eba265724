// InputField: a one-line text entry that takes typed text while focused.
#pragma once

#include <string>

#include "engine/core/ref.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {
class Input;
}

namespace engine::ui {

class Graphic;
class Text;

/// A click focuses it; while focused the UiSystem hands it the frame's typed text (and asks the
/// window for text input through wantsTextInput). Return, or a press anywhere else, ends the
/// edit. Typed text is appended at the end; Backspace removes the last character.
///
/// Typed text is cleaned first (SanitizeTyped); text set by code is taken as given, apart from
/// the character limit.
class InputField : public Selectable {
 public:
  const std::string& text() const { return text_; }
  /// Applies the character limit; notifies onValueChanged when the text changed.
  void SetText(std::string t);
  void SetTextWithoutNotify(std::string t);
  /// Characters (not bytes); 0 for no limit.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);

  /// Shows the text.
  Text* textComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* t);
  /// Enabled exactly while the text is empty.
  Graphic* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* g);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  /// Ends the edit; onEndEdit runs when it was focused.
  void DeactivateInputField();

  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  /// The frame's typed text, Backspace and Return. Sent by the UiSystem while focused.
  void ProcessInput(const Input& input);

  void OnPointerClick() override;
  void OnDeselect() override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  std::string Limited(std::string t) const;
  void UpdateLabel();

  std::string text_;
  int characterLimit_ = 0;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  bool focused_ = false;
};

}  // namespace engine::ui
