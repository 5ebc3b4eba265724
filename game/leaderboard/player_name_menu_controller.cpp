/*
 * Takes a player name from an input field, filters it as it is typed and hands an accepted one to
 * the standings. Start connects two callbacks to the field: the filter drops characters the fonts
 * cannot draw, and the change listener shows the length count. Both write to the same hint line,
 * so the frame number of the last refusal decides which message stays.
 */
#include "game/leaderboard/player_name_menu_controller.hpp"

#include <exception>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/services.hpp"
#include "engine/core/utf8.hpp"
#include "engine/render/font_coverage.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "game/leaderboard/rules/name_characters.hpp"
#include "game/leaderboard/rules/player_name_rule.hpp"
#include "game/leaderboard/static_leaderboard_controller.hpp"

namespace game {
namespace {

void SetPlaceholder(const engine::Ref<engine::ui::Text>& t, const char* s) {
  if (t) t->SetText(s);
}

}  // namespace

void PlayerNameMenuController::SaveName() {
  // Copied before the field is emptied below; a missing field gives an empty name, which is
  // refused.
  const std::string name = inputField ? inputField->text() : std::string();
  if (!IsAcceptedPlayerName(name)) {
    engine::Log("Save Cannot");
    if (inputField) inputField->SetText("");
    SetPlaceholder(placeHolder, "Wrong Name!");
    return;
  }
  engine::Log("Save " + name);
  if (inputField) inputField->SetText("");
  SetPlaceholder(placeHolder, "Saved !");
  if (StaticLeaderboardController* standings = StaticLeaderboardController::Instance().Get())
    standings->ChangePlayerName(name);
}

void PlayerNameMenuController::ResetField() {
  if (inputField) inputField->SetText("");
  SetPlaceholder(placeHolder, "Enter Name!");
}

void PlayerNameMenuController::Start() {
  engine::ui::InputField* field = inputField.Get();
  if (!field) return;
  // The callbacks hold a handle instead of this, so once the controller is gone the filter passes
  // text through unchanged and the listener does nothing.
  const engine::Ref<PlayerNameMenuController> self = ref<PlayerNameMenuController>();
  field->SetTypedFilter([self](const std::string& typed) { return self ? self->KeepDrawable(typed) : typed; });
  field->onValueChanged.AddListener([self](const std::string&) {
    // If a refusal and the text change fall in the same frame, the refusal message stays; a change
    // in a later frame brings the count back.
    if (self && self->services().time.frameCount() != self->refusedFrame_) self->ShowLength();
  });
  ShowLength();
}

std::string PlayerNameMenuController::KeepDrawable(const std::string& typed) {
  if (coverageBroken_) return typed;
  DrawableSplit split;
  try {
    split = SplitDrawable(typed, engine::render::GameFontCoverage(services().resources));
  } catch (const std::exception& e) {
    // Without the fonts' map nothing can be judged: the field takes what is typed, as before.
    engine::LogError(std::string("the name field cannot tell which characters the fonts draw: ") + e.what());
    // Stays set for the controller's life, so the error is logged once and not at each typed
    // character.
    coverageBroken_ = true;
    return typed;
  }
  if (!split.refused.empty()) {
    refusedFrame_ = services().time.frameCount();
    if (engine::ui::Text* t = hint.Get()) {
      t->SetText(RefusedCharactersHint(split.refused));
      t->SetColor(refusedColor);
    }
  }
  return split.kept;
}

void PlayerNameMenuController::ShowLength() {
  engine::ui::Text* t = hint.Get();
  engine::ui::InputField* field = inputField.Get();
  if (!t || !field) return;
  // Counts code points, not bytes: a precomposed é is one character here though it takes two bytes
  // in UTF-8.
  t->SetText(NameLengthHint(engine::CodePointCount(field->text()), field->characterLimit()));
  t->SetColor(hintColor);
}

}  // namespace game
