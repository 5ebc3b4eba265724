// Services: the platform services a scene's components reach (non-owning, every one present).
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
namespace physics {
class PhysicsWorld;
}
namespace render {
class Renderer;
}
namespace audio {
class AudioPlayer;
}
namespace ui {
class UiSystem;
}

/// Handed to the scene once, by whoever owns the services; the scene passes it to every component.
/// Each service is owned elsewhere and outlives the scene, so no caller ever tests for one.
///
/// Every run (window, headless, screenshot, browser) has every service. The two that may have no
/// device behind them stand in as null objects that answer neutrally: the null renderer (draws
/// nothing, reports the configured size) and the silent player (accepts every sound, opens no
/// device).
struct Services {
  Time& time;
  RoutineScheduler& routines;
  TaskScheduler& tasks;
  TweenManager& tweens;
  Input& input;
  physics::PhysicsWorld& physics;
  render::Renderer& renderer;
  audio::AudioPlayer& audio;
  ui::UiSystem& ui;
  PrefStore& prefs;
  ResourceFolder& resources;
  DataFolder& data;
  LocalClock& clock;
};

}  // namespace engine
