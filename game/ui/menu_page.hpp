// MenuPage: how a page of the menu is hidden while another shows.
#pragma once

#include "engine/core/component.hpp"

namespace game {

/// A hidden page stays active (its routines and the path's pop keep running, the singletons on
/// it stay findable); it is drawn transparent and lets the pointer through. Needs a CanvasGroup
/// on its object. The screen owner calls Show.
class MenuPage : public engine::Component {
 public:
  void Show(bool on);
  bool shown() const { return shown_; }

 private:
  bool shown_ = false;
};

}  // namespace game
