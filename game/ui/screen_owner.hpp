// ScreenOwner: the one place that decides which screen of the game scene is visible.
//
// How a new screen or menu page plugs in:
//   1. write one builder file in game/scenes/ (`void BuildXxx(InterfaceBuild& b)`, declared in
//      game/scenes/screen_builders.hpp) that makes its root object under the canvas (a menu page
//      under b.menuPages, a pop-up under b.popups) and hands it over with AddScreen, AddMenuPage
//      or AddPopup;
//   2. add the builder to its list in game/scenes/game_interface.cpp.
// Code that wants a screen shown asks the owner (Show, ShowMenuPage, OpenPopup); it never switches
// a screen's root itself. Listeners (OnChange) hear every change of screen, e.g. to open or close
// board input, or to run a screen's entrance (a climb on the success screen that shows its
// NextButton when it ends: the builder hides the button and registers the listener). A footer
// of tabs is part of the menu screen's builder and calls ShowMenuPage.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace game {

/// The screens, one visible at a time. Play is the board with its HUD and no screen over it.
enum class Screen { Menu, Play, Success, Fail };

class ScreenOwner : public engine::Component {
 public:
  /// The root shown while `screen` is the visible one (Play has none of its own). A second root
  /// for the same screen replaces the first.
  void AddScreen(Screen screen, engine::Ref<engine::GameObject> root);
  /// How a page is shown and hidden when it is not simply switched on and off (a page that must
  /// keep running while hidden fades out instead).
  using PageLook = std::function<void(bool shown)>;
  /// A page of the menu; the first one added is the home page, shown whenever the menu opens.
  void AddMenuPage(const std::string& name, engine::Ref<engine::GameObject> root, PageLook look = nullptr);
  /// A pop-up over the menu, closed until OpenPopup.
  void AddPopup(const std::string& name, engine::Ref<engine::GameObject> root);

  /// Makes `screen` the visible one: its root on, every other screen's root off, pop-ups closed.
  /// Showing the menu shows its home page. Listeners hear it even when the screen was already
  /// visible (a level start asks for it once).
  void Show(Screen screen);
  Screen current() const { return current_; }
  bool Showing(Screen screen) const { return current_ == screen; }

  /// Switches the menu to the page of that name (the menu itself is not opened). Returns false
  /// for a name that was never added.
  bool ShowMenuPage(const std::string& name);
  const std::string& currentMenuPage() const { return page_; }
  const std::vector<std::string>& menuPages() const { return pageNames_; }

  /// Opens the named pop-up (closing any other); false for an unknown name.
  bool OpenPopup(const std::string& name);
  void ClosePopup();
  /// The open pop-up's name, empty when none is open.
  const std::string& openPopup() const { return popup_; }

  /// The root registered for `screen`, or none.
  engine::Ref<engine::GameObject> Root(Screen screen) const;

  /// Called after every Show, with the screen now visible.
  void OnChange(std::function<void(Screen)> listener) { listeners_.push_back(std::move(listener)); }
  /// Called whenever the open pop-up changes, with the one now open (empty when none is).
  void OnPopupChange(std::function<void(const std::string&)> listener) {
    popupListeners_.push_back(std::move(listener));
  }

 private:
  struct Named {
    std::string name;
    engine::Ref<engine::GameObject> root;
    PageLook look{};
  };
  /// Switches on the root named `name` and off the others; false (nothing switched) for no such name.
  static bool ShowOnly(const std::vector<Named>& roots, const std::string& name);
  static void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
  }
  static void Look(const Named& n, bool on);
  void SetPopup(const std::string& name);

  std::vector<std::pair<Screen, engine::Ref<engine::GameObject>>> screens_;
  std::vector<Named> pages_;
  std::vector<std::string> pageNames_;
  std::vector<Named> popups_;
  std::vector<std::function<void(Screen)>> listeners_;
  std::vector<std::function<void(const std::string&)>> popupListeners_;
  Screen current_ = Screen::Menu;
  std::string page_;
  std::string popup_;
};

}  // namespace game
