/*
 * Keeps registered roots by screen, page name and pop-up name, and switches them so that one entry
 * of a list shows. Show sets the screen, closes the pop-up, puts the menu back on its first page
 * and only then calls the listeners, so they see the finished state. Pages and pop-ups share
 * ShowOnly, which takes the first entry with a matching name.
 */
#include "game/ui/screen_owner.hpp"

#include <algorithm>

namespace game {

void ScreenOwner::AddScreen(Screen screen, engine::Ref<engine::GameObject> root) {
  for (auto& [s, r] : screens_)
    if (s == screen) {
      r = std::move(root);
      return;
    }
  // The root keeps its present active state until the next Show.
  screens_.emplace_back(screen, std::move(root));
}

void ScreenOwner::AddMenuPage(const std::string& name, engine::Ref<engine::GameObject> root, PageLook look) {
  const bool first = pages_.empty();
  pages_.push_back({name, std::move(root), std::move(look)});
  // The look is applied at once: the first page shows, later ones are hidden as they arrive.
  Look(pages_.back(), first);
  pageNames_.push_back(name);
  if (first) page_ = name;
}

void ScreenOwner::AddPopup(const std::string& name, engine::Ref<engine::GameObject> root) {
  SetActive(root, false);
  popups_.push_back({name, std::move(root)});
}

engine::Ref<engine::GameObject> ScreenOwner::Root(Screen screen) const {
  for (const auto& [s, r] : screens_)
    if (s == screen) return r;
  return nullptr;
}

void ScreenOwner::Show(Screen screen) {
  current_ = screen;
  // Off first, then on: a root shared by two screens stays on.
  for (const auto& [s, r] : screens_)
    if (s != screen) SetActive(r, false);
  // A screen without a root yields null here, which SetActive skips; with Play that leaves the
  // other roots off.
  SetActive(Root(screen), true);
  ClosePopup();
  if (screen == Screen::Menu && !pages_.empty()) ShowMenuPage(pages_.front().name);
  // A copy: a listener may add another.
  const auto listeners = listeners_;
  for (const auto& listener : listeners) listener(screen);
}

bool ScreenOwner::ShowOnly(const std::vector<Named>& roots, const std::string& name) {
  const auto it = std::find_if(roots.begin(), roots.end(), [&](const Named& r) { return r.name == name; });
  if (it == roots.end()) return false;
  // Compares addresses, not names, so two entries with the same name cannot both be switched on.
  for (const Named& r : roots) Look(r, &r == &*it);
  return true;
}

void ScreenOwner::Look(const Named& n, bool on) {
  if (n.look) {
    n.look(on);
  } else {
    SetActive(n.root, on);
  }
}

void ScreenOwner::SetPopup(const std::string& name) {
  // Show closes the pop-up every time; this check keeps the listeners quiet when none was open.
  if (popup_ == name) return;
  popup_ = name;
  const auto listeners = popupListeners_;
  for (const auto& listener : listeners) listener(popup_);
}

bool ScreenOwner::ShowMenuPage(const std::string& name) {
  if (!ShowOnly(pages_, name)) return false;
  page_ = name;
  return true;
}

bool ScreenOwner::OpenPopup(const std::string& name) {
  if (!ShowOnly(popups_, name)) return false;
  SetPopup(name);
  return true;
}

void ScreenOwner::ClosePopup() {
  for (const Named& p : popups_) SetActive(p.root, false);
  SetPopup("");
}

}  // namespace game
