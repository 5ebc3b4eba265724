#include "game/common/app_quit.hpp"

#include <utility>

namespace game {
namespace {

std::function<void()>& Handler() {
  static std::function<void()> handler;
  return handler;
}

}  // namespace

void SetQuitHandler(std::function<void()> handler) { Handler() = std::move(handler); }

bool CanQuit() { return static_cast<bool>(Handler()); }

void QuitGame() {
  if (const std::function<void()> quit = Handler()) quit();  // a copy: the handler may unset itself
}

}  // namespace game
