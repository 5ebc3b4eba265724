// InputField: focus, typed text, limits and the label it drives.
#include "engine/ui/input_field.hpp"

#include <cmath>

#include "engine/core/services.hpp"
#include "engine/input/input.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/utf8.hpp"

namespace engine::ui {

// Keeps the text of an entry field and mirrors it into a label, with a blinking caret while
// focused. A click sets the focus, ProcessInput turns each frame's typing into a SetText call, and
// Return or deselection ends the edit through DeactivateInputField. Text changes and caret changes
// both reach the label through UpdateLabel, which reads text_, focused_ and caretShown_, so those
// are set before it is called.
std::string InputField::Limited(std::string t) const {
  if (characterLimit_ > 0 && CodePointCount(t) > static_cast<std::size_t>(characterLimit_))
    return TruncateCodePoints(t, static_cast<std::size_t>(characterLimit_));
  return t;
}

void InputField::SetTextWithoutNotify(std::string t) {
  text_ = Limited(std::move(t));
  UpdateLabel();
}

void InputField::SetText(std::string t) {
  t = Limited(std::move(t));
  // Compared after limiting: with a limit of 3, setting "abcd" over "abc" changes nothing and
  // notifies no one.
  if (t == text_) return;
  text_ = t;
  RestartCaret();
  onValueChanged.Invoke(t);  // a copy: a listener may set the text again
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit > 0 ? limit : 0;
  // Lowering the limit to 3 cuts "hello" to "hel" and notifies like any other change.
  SetText(text_);
}

void InputField::SetTextComponent(Text* t) {
  textComponent_ = t ? t->ref<Text>() : Ref<Text>{};
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
  placeholder_ = g ? g->ref<Graphic>() : Ref<Graphic>{};
  UpdateLabel();
}

void InputField::SetFocusColor(const Color& c) {
  focusColor_ = c;
  if (Graphic* g = targetGraphic(); g && focused_) g->CrossFadeColor(focusColor_, 0);
}

void InputField::UpdateLabel() {
  const bool caret = focused_ && caretShown_;
  if (Text* t = textComponent_.Get()) t->SetText(caret ? text_ + kCaret : text_);
  // The placeholder also hides while an empty field has the focus.
  if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty() && !focused_);
}

double InputField::Now() const { return services().time.realtimeSinceStartup(); }

void InputField::RestartCaret() {
  caretFrom_ = Now();
  caretShown_ = true;
  UpdateLabel();
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
  if (Graphic* g = targetGraphic()) g->CrossFadeColor(focusColor_, 0);
  RestartCaret();
}

void InputField::Unfocus() {
  focused_ = false;
  caretShown_ = false;
  UpdateLabel();
  RefreshState(true, true);
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  // The selection state may have retinted the graphic; focus wins while it lasts.
  if (Graphic* g = targetGraphic()) g->CrossFadeColor(focusColor_, 0);
  // One cycle lasts 1 s: 0.7 s after the restart the caret is hidden, at 1.2 s it shows again.
  const bool shown = std::fmod(Now() - caretFrom_, 2 * kCaretBlink) < kCaretBlink;
  if (shown == caretShown_) return;
  caretShown_ = shown;
  UpdateLabel();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Focus is dropped before the listeners run, so one that calls this again returns at the check
  // above.
  Unfocus();
  const std::string value = text_;
  onEndEdit.Invoke(value);
}

void InputField::ProcessInput(const Input& input) {
  if (!focused_) return;
  // The filter and the listeners may destroy the field, so this reference is tested before members
  // are used after them.
  const auto self = ref<InputField>();
  std::string typed = SanitizeTyped(input.inputString());
  if (typedFilter_ && !typed.empty()) {
    const TypedFilter filter = typedFilter_;  // a copy: it may set another
    typed = filter(typed);
    if (!self) return;
  }
  std::string next = Limited(text_ + typed);
  if (input.GetKeyDown(Key::Backspace)) PopCodePoint(next);
  SetText(std::move(next));
  // Return comes after SetText, so onEndEdit gets this frame's typing too.
  if (self && input.GetKeyDown(Key::Return)) DeactivateInputField();
}

void InputField::OnPointerClick() { ActivateInputField(); }

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  DeactivateInputField();
}

void InputField::Awake() {
  Selectable::Awake();
  UpdateLabel();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (focused_) Unfocus();  // quietly: a hidden field ends no edit
}

}  // namespace engine::ui
