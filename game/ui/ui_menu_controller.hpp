// UIMenuController: opens the main menu with the home tab selected.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace game {

/// Sits on the menu. Every later showing of the menu (the home button during play) opens it
/// again, so the path is refreshed whenever the player comes back to it.
class UIMenuController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> footer;

  /// Selects the footer's home tab and shows the footer.
  void OpenMainMenu();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  bool started_ = false;
};

}  // namespace game
