// InputField: a one-line text entry that takes typed text while focused.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.hpp"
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
/// Typed text is cleaned first (SanitizeTyped), then passes the field's typed filter, if it has
/// one; text set by code is taken as given, apart from the character limit.
///
/// While focused the label ends in a caret, "|", never part of the text: shown for kCaretBlink
/// seconds of real time from the focus or the last change, hidden as long, and so on; and the
/// target graphic wears focusColor (a tint) instead of the tint of its selection state.
class InputField : public Selectable {
 public:
  static constexpr double kCaretBlink = 0.5;
  static constexpr const char* kCaret = "|";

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

  /// Gets each frame's cleaned typed text (never empty) and returns what of it the field takes:
  /// the field's own rule for which characters it refuses. nullptr: all of it.
  using TypedFilter = std::function<std::string(const std::string& typed)>;
  void SetTypedFilter(TypedFilter filter) { typedFilter_ = std::move(filter); }

  bool isFocused() const { return focused_; }
  const Color& focusColor() const { return focusColor_; }
  void SetFocusColor(const Color& c);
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
  void Update() override;

 private:
  std::string Limited(std::string t) const;
  void UpdateLabel();
  double Now() const;
  void RestartCaret();
  /// Ends focus quietly: the caret goes, the state's own tint comes back.
  void Unfocus();

  std::string text_;
  int characterLimit_ = 0;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  bool focused_ = false;
  bool caretShown_ = false;
  double caretFrom_ = 0;
  Color focusColor_ = Color::White();
  TypedFilter typedFilter_;
};

}  // namespace engine::ui
