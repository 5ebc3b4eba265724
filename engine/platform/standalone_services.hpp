// StandaloneServices: every service a scene reaches, owned, for a scene run without the frame loop.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/silent_player.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/services.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/store/data_folder.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/store/resource_folder.hpp"
#include "engine/time/local_clock.hpp"
#include "engine/time/routine.hpp"
#include "engine/time/task.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

/// Tests and benchmarks build a scene on these and drive the parts they need by hand. Time
/// starts at zero, the clock stands still, preferences live in memory, data goes to a fresh
/// temporary folder removed at the end; the renderer is the null one and the player the silent
/// one unless a caller brings its own. Scenes built on it must go before it.
class StandaloneServices {
 public:
  StandaloneServices();
  ~StandaloneServices();
  StandaloneServices(const StandaloneServices&) = delete;
  StandaloneServices& operator=(const StandaloneServices&) = delete;

  /// Scenes built after the call use the caller's renderer, player or physics world, which must
  /// outlive them.
  StandaloneServices& Use(render::Renderer& renderer);
  StandaloneServices& Use(audio::AudioPlayer& audio);
  StandaloneServices& Use(physics::PhysicsWorld& physics);

  Services services();

  Time time;
  Input input;
  RoutineScheduler routines{time};
  TaskScheduler tasks{&time};
  TweenManager tweens;
  physics::PhysicsWorld physics;
  ui::UiSystem ui;
  std::unique_ptr<PrefStore> prefStore = PrefStore::OpenInMemory();
  PrefStore& prefs = *prefStore;
  ResourceFolder resources{ResourceFolder::DefaultRoot()};
  FixedLocalClock clock;
  render::NullRenderer nullRenderer;
  audio::SilentPlayer silentPlayer;
  DataFolder data;

 private:
  render::Renderer* renderer_ = &nullRenderer;
  audio::AudioPlayer* audio_ = &silentPlayer;
  physics::PhysicsWorld* physics_ = &physics;
};

namespace detail {
struct OwnedServices {
  StandaloneServices owned;
};
}  // namespace detail

/// A scene on its own standalone services, destroyed before them.
class StandaloneScene : private detail::OwnedServices, public Scene {
 public:
  StandaloneScene() : Scene(owned.services()) {}
  StandaloneServices& standalone() { return owned; }
};

}  // namespace engine
