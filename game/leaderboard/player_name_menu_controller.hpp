// PlayerNameMenuController: the name field of the standings page and its save button.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine::ui {
class InputField;
class Text;
}  // namespace engine::ui

namespace game {

class PlayerNameMenuController : public engine::Component {
 public:
  engine::Ref<engine::ui::InputField> inputField;
  engine::Ref<engine::ui::Text> placeHolder;

  /// Refuses an empty or blank-only name with "Wrong Name!" (IsAcceptedPlayerName); otherwise hands the name to the
  /// standings ("Saved !"). The field is emptied either way.
  void SaveName();
  /// Empties the field; the placeholder asks for a name.
  void ResetField();
};

}  // namespace game
