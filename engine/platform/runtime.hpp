// Runtime: owns the platform services and runs frames in the engine's fixed order.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/draw_on_demand.hpp"
#include "engine/time/local_clock.hpp"
#include "engine/time/routine.hpp"
#include "engine/time/task.hpp"
#include "engine/time/time.hpp"

namespace engine {

class TweenManager;
class PrefStore;
class ResourceFolder;
class DataFolder;
class DataFolderLock;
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
namespace platform {
class Window;
}

enum class DisplayMode {
  Window,     // a real window (x11/wayland, or whatever SDL picks)
  Offscreen,  // a GL context with no visible window (screenshots, rendering tests)
  None,       // no GL at all: the null renderer
};

struct RuntimeOptions {
  DisplayMode display = DisplayMode::None;
  int width = 540;
  int height = 960;
  std::string title = "gridlight";
  /// Resource root; empty: ResourceFolder::DefaultRoot().
  std::filesystem::path assetsRoot;
  /// Extra folders searched before the resource root.
  std::vector<std::filesystem::path> extraResourceRoots;
  /// Persistent data folder; empty: GRIDLIGHT_DATA_DIR or SDL's per-user path.
  std::filesystem::path dataDir;
  bool audioDevice = true;
  /// Draw every frame, changed or not (for measuring); otherwise frames are drawn on demand.
  bool alwaysDraw = false;
  std::optional<std::uint64_t> seed;
  /// The local clock; null: the system clock.
  std::unique_ptr<LocalClock> clock;
};

/// The composition root. Services are created in dependency order and destroyed in reverse;
/// the scene goes first so that every OnDestroy still sees its services. The data folder is locked
/// for the runtime's life; when another session holds it, this one keeps its changes (preferences,
/// replaced files) in memory and says so once on the error log. The process ignores
/// SIGXFSZ from then on: a write past the file-size limit fails and is reported instead.
///
/// Frame(dt):
///   time += min(dt, 1/3); apply a pending scene load; latch input; run pending Starts;
///   each due fixed step: FixedUpdate, physics step, fixed-step routine waits;
///   interface routing; Update; routine waits; task queue; tweens; LateUpdate;
///   deferred destroys; render when the picture may have changed (DrawOnDemand: the change stamp
///   or the drawable size moved since the last drawn frame).
///
/// Run() swaps only the frames it drew; while frames draw nothing it sleeps until the next event
/// or the next fixed step instead of pacing to the frame rate, so a board left alone costs a
/// fixed step's logic fifty times a second and no drawing.
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Scene& scene() { return *scene_; }
  Time& time() { return time_; }
  Input& input() { return input_; }
  RoutineScheduler& routines() { return *routines_; }
  TaskScheduler& tasks() { return *tasks_; }
  TweenManager& tweens() { return *tweens_; }
  physics::PhysicsWorld& physics() { return *physics_; }
  render::Renderer& renderer() { return *renderer_; }
  audio::AudioPlayer& audio() { return *audio_; }
  ui::UiSystem& ui() { return *ui_; }
  PrefStore& prefs() { return *prefs_; }
  ResourceFolder& resources() { return *resources_; }
  DataFolder& data() { return *data_; }
  LocalClock& clock() { return *clock_; }
  platform::Window* window() { return window_.get(); }
  const Services& services() const { return scene_->services(); }

  /// Resizes the window (points), or the headless screen (pixels), as a user would; the next
  /// frame sees the new size.
  void ResizeWindow(int width, int height);
  /// One frame, `realDeltaSeconds` of real time after the previous one.
  void Frame(double realDeltaSeconds);
  /// Frames at a fixed delta until `gameSeconds` of game time have passed (headless play).
  void Advance(double gameSeconds, double frameDelta = Time::kFixedDeltaTime);
  /// The windowed loop: pumps events, paces frames, returns when the window closes.
  void Run();
  void RequestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  /// Off: frames run every phase but draw nothing, for game time nobody watches (a screenshot
  /// of the state after a second of play). The next Screenshot draws the state as it stands.
  /// The frames still decide (and count) what a window would draw.
  void SetDrawing(bool on) {
    if (on && !drawing_) demand_.Forget();  // nothing was drawn meanwhile
    drawing_ = on;
  }
  /// Draw every frame (as the option alwaysDraw) or on demand.
  void SetAlwaysDraw(bool on) { demand_.SetAlways(on); }
  /// The picture shown can no longer be trusted (a GL context lost and back): the next frame draws.
  void ForgetPicture() { demand_.Forget(); }
  /// Whether the last frame decided to draw; without a window the decision is made and counted
  /// all the same (nothing is drawn), so headless play shows when a window would draw.
  bool lastFrameDrawn() const { return lastFrameDrawn_; }
  /// Frames that decided to draw since the runtime began.
  std::int64_t framesDrawn() const { return framesDrawn_; }

  /// Writes the current frame; draws it first when the last frame was not drawn.
  bool Screenshot(const std::filesystem::path& png);

  /// The part of teardown that keeps saved data safe, as the destructor begins: routines stop,
  /// the scene is destroyed (its OnDestroy may still save) and the pref store's database is
  /// closed. What is left holds only memory, threads and GL objects, which a process about to
  /// exit may leave to the system. Afterwards the runtime may only be destroyed.
  void CloseSavedData();

 private:
  RuntimeOptions options_;
  Time time_;
  Input input_;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<ResourceFolder> resources_;
  std::unique_ptr<DataFolder> data_;
  std::unique_ptr<DataFolderLock> folderLock_;  // held to the end of the process's session
  std::unique_ptr<PrefStore> prefs_;
  std::unique_ptr<LocalClock> clock_;
  std::unique_ptr<render::Renderer> renderer_;
  std::unique_ptr<audio::AudioPlayer> audio_;
  std::unique_ptr<TaskScheduler> tasks_;
  std::unique_ptr<TaskScheduler::CurrentScope> taskScope_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<physics::PhysicsWorld> physics_;
  std::unique_ptr<ui::UiSystem> ui_;
  std::unique_ptr<Scene> scene_;
  void Draw();

  bool quit_ = false;
  bool drawing_ = true;
  bool drawn_ = false;  // the renderer holds the current frame (a screenshot need not draw again)
  platform::DrawOnDemand demand_;
  bool lastFrameDrawn_ = false;
  std::int64_t framesDrawn_ = 0;
};

}  // namespace engine
