// Services: the platform services a scene's components reach (non-owning; null where absent).
#pragma once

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

}  // namespace engine
