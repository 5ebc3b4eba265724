// Services: the platform services a scene's components reach (non-owning; null where absent).
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class Time;
class RoutineScheduler;
class TaskScheduler;
class TweenManager;
class Input;
class PrefStore;
class ResourceFolder;
class DataFolder;
class LocalClock;
namespace physics { class PhysicsWorld; }
namespace render { class Renderer; }
namespace audio { class AudioPlayer; }
namespace ui { class UiSystem; }

/// Handed to the scene by whoever runs the frame loop; the scene passes it to every component.
/// Each pointer is owned elsewhere and outlives the scene.
struct Services {
  Time* time = nullptr;
  RoutineScheduler* routines = nullptr;
  TaskScheduler* tasks = nullptr;
  TweenManager* tweens = nullptr;
  Input* input = nullptr;
  physics::PhysicsWorld* physics = nullptr;
  render::Renderer* renderer = nullptr;
  audio::AudioPlayer* audio = nullptr;
  ui::UiSystem* ui = nullptr;
  PrefStore* prefs = nullptr;
  ResourceFolder* resources = nullptr;
  DataFolder* data = nullptr;
  LocalClock* clock = nullptr;
};

/// A service the caller cannot work without, as a reference; when it is absent, std::logic_error
/// naming it (the hook or routine boundary logs it and stops that operation). A service a caller
/// can do without is tested for null where it is used.
template <class T>
T& Required(T* service, const char* name) {
  if (!service) throw std::logic_error(std::string("no ") + name + " service");
  return *service;
}

}  // namespace engine
