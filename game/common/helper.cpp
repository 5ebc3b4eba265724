/*
 * Seeds the shared generator and runs delayed callbacks.
 */
#include "game/common/helper.hpp"

#include <chrono>

namespace game {

engine::Random Helper::rand(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));

engine::Routine Helper::InvokeAction(std::function<void()> action, float delay) {
  co_await engine::WaitSeconds{delay};
  // An empty action is skipped, but the last frame is still waited.
  if (action) action();
  co_await engine::NextFrame{};
}

}  // namespace game
