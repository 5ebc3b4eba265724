// TogglePage: a menu page that shows while its page toggle is on.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine::ui {
class Toggle;
}

namespace game {

/// A hidden page stays active (its routines and the path's pop keep running, the singletons on
/// it stay findable); it is drawn transparent and lets the pointer through. Needs a CanvasGroup
/// on its object.
class TogglePage : public engine::Component {
 public:
  engine::Ref<engine::ui::Toggle> toggle;

  bool shown() const { return shown_; }

 protected:
  void Awake() override;

 private:
  void Show(bool on);
  bool shown_ = false;
};

}  // namespace game
