// QuitDialog: the confirmation before the game quits itself.
#pragma once

#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace game {

/// Lives on an object that stays active; `panel` (its backdrop and card) is shown while it is open.
class QuitDialog : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel;
  /// Hears it open (true) and close (false), e.g. to hold the board's input meanwhile.
  std::function<void(bool open)> onOpenChange;

  void Open();
  /// Stay in the game.
  void Close();
  bool isOpen() const { return panel && panel->activeSelf(); }
  /// Ends the run (QuitGame); the dialog closes first, in case the platform keeps running.
  void Quit();
};

}  // namespace game
