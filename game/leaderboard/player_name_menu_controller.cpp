#include "game/leaderboard/player_name_menu_controller.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "game/leaderboard/rules/player_name_rule.hpp"
#include "game/leaderboard/static_leaderboard_controller.hpp"

namespace game {
namespace {

void SetPlaceholder(const engine::Ref<engine::ui::Text>& t, const char* s) {
  if (t) t->SetText(s);
}

}  // namespace

void PlayerNameMenuController::SaveName() {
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

}  // namespace game
