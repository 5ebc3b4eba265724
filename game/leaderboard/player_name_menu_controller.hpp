// PlayerNameMenuController: the name field of the standings page, the line over it and its save button.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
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
  /// The line over the field: how many characters a name takes, and which typed characters the
  /// field left out because the game's fonts cannot draw them.
  engine::Ref<engine::ui::Text> hint;
  engine::Color hintColor = engine::Color::White();
  engine::Color refusedColor = engine::Color::White();

  /// Refuses an empty or blank-only name with "Wrong Name!" (IsAcceptedPlayerName); otherwise hands the name to the
  /// standings ("Saved !"). The field is emptied either way.
  void SaveName();
  /// Empties the field; the placeholder asks for a name.
  void ResetField();
  /// The field's typed filter: keeps what the fonts draw, and says on `hint` what it left out.
  std::string KeepDrawable(const std::string& typed);

 protected:
  void Start() override;

 private:
  void ShowLength();
  /// A refusal stays shown past the change of text in the frame that made it.
  std::int64_t refusedFrame_ = -1;
  bool coverageBroken_ = false;
};

}  // namespace game
