// Singleton: base of the components a scene holds once and other code reaches by type.
#pragma once

#include <mutex>

#include "engine/core/active_scene.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"
#include "game/common/published.hpp"

namespace game {

/// `class HomeScreenController : public Singleton<HomeScreenController>`. Instance() finds the
/// component lazily in the running scene and caches a handle, so after a scene reload destroys
/// the cached one the next call finds the new one. It never creates anything.
template <class T>
class Singleton : public engine::Component {
 public:
  /// None when the running scene has no active T (or no scene runs).
  static engine::Ref<T> Instance() {
    std::lock_guard<std::mutex> guard(_lock);
    if (_instance && _instance->destroyed()) _instance.Reset();
    _instance.GetOr([]() -> T* {
      engine::Scene* scene = engine::ActiveScene();
      return scene ? scene->FindObjectOfType<T>() : nullptr;
    });
    return _instance.ref();
  }

 private:
  static inline std::mutex _lock;
  static inline Published<T> _instance;
};

}  // namespace game
