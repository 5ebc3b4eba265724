// UiEvent: a list of listeners a widget calls (click, value changed), each one guarded.
#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::ui {

/// Logs a listener's failure at the engine's error level.
void LogListenerFailure(std::string_view what);

/// Invoke runs every listener in the order added. A listener that throws is logged and the
/// others still run. Listeners added or removed while it runs take effect at the next Invoke;
/// Invoke touches nothing of the event after taking its snapshot, so a listener may destroy the
/// widget that owns it.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = int;

  ListenerId AddListener(Listener listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    const auto snapshot = listeners_;
    for (const auto& [id, listener] : snapshot) {
      try {
        listener(args...);
      } catch (const std::exception& e) {
        LogListenerFailure(e.what());
      } catch (...) {
        LogListenerFailure("unknown exception");
      }
    }
  }

 private:
  std::vector<std::pair<ListenerId, Listener>> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace engine::ui
