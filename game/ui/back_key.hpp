// BackKey: Escape goes one step back (ChooseBackStep): play to the menu, the menu to the quit
// confirmation.
#pragma once

#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class QuitDialog;
class ScreenOwner;

class BackKey : public engine::Component {
 public:
  engine::Ref<ScreenOwner> screens;
  engine::Ref<QuitDialog> quitDialog;
  /// The visible screen shows its way back (a home button), and what pressing it does; handed in
  /// by the scene build, which knows the screens' buttons.
  std::function<bool()> backShown;
  std::function<void()> back;

 protected:
  void Update() override;
};

}  // namespace game
