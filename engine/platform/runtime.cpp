#include "engine/platform/runtime.hpp"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/audio/audio_player.hpp"
#include "engine/core/active_scene.hpp"
#include "engine/core/change_stamp.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/gl_renderer.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/store/data_folder.hpp"
#include "engine/store/data_folder_lock.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/store/resource_folder.hpp"
#include "engine/time/local_clock.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)), demand_(options_.alwaysDraw) {
#ifdef SIGXFSZ
  // A write past the file-size limit (ulimit -f) would kill the process; ignored, it fails with
  // EFBIG and is reported as any failed write is, and nothing written before is lost.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  if (options_.seed) GlobalRandom().Seed(*options_.seed);

  if (options_.display != DisplayMode::None) {
    platform::WindowOptions w;
    w.width = options_.width;
    w.height = options_.height;
    w.title = options_.title;
    w.offscreen = options_.display == DisplayMode::Offscreen;
    try {
      window_ = std::make_unique<platform::Window>(w);
    } catch (const std::exception& e) {
      LogWarning(std::string("no window, drawing nothing: ") + e.what());
    }
  }

  resources_ = std::make_unique<ResourceFolder>(options_.assetsRoot.empty() ? ResourceFolder::DefaultRoot()
                                                                            : options_.assetsRoot);
  for (auto it = options_.extraResourceRoots.rbegin(); it != options_.extraResourceRoots.rend(); ++it)
    resources_->AddSearchRootFront(*it);
  data_ = std::make_unique<DataFolder>(options_.dataDir.empty() ? DataFolder::FromEnvironment()
                                                                : DataFolder(options_.dataDir));
  // One session writes a folder at a time: two would each write back what they read at their
  // start, and one's wins would be lost. A second session plays on with its changes in memory.
  folderLock_ = std::make_unique<DataFolderLock>(data_->Path());
  if (folderLock_->held()) {
    prefs_ = PrefStore::Open(data_->Path());
  } else {
    data_->KeepChangesInMemory();
    prefs_ = PrefStore::OpenCopy(data_->Path(), "the data folder is in use by another gridlight");
  }
  clock_ = options_.clock ? std::move(options_.clock) : std::make_unique<SystemLocalClock>();

  if (window_) {
    renderer_ = std::make_unique<render::GlRenderer>(*window_, *resources_, render::GlRendererOptions{}, data_.get());
  } else {
    renderer_ = std::make_unique<render::NullRenderer>(
        Vec2(static_cast<float>(options_.width), static_cast<float>(options_.height)));
  }
  input_.SetScreenSize(renderer_->drawableSize());
  audio_ = audio::CreateAudioPlayer(options_.audioDevice);

  tasks_ = std::make_unique<TaskScheduler>(&time_);
  taskScope_ = std::make_unique<TaskScheduler::CurrentScope>(*tasks_);
  routines_ = std::make_unique<RoutineScheduler>(time_);
  tweens_ = std::make_unique<TweenManager>();
  physics_ = std::make_unique<physics::PhysicsWorld>();
  ui_ = std::make_unique<ui::UiSystem>();

  scene_ = std::make_unique<Scene>(Services{.time = time_,
                                            .routines = *routines_,
                                            .tasks = *tasks_,
                                            .tweens = *tweens_,
                                            .input = input_,
                                            .physics = *physics_,
                                            .renderer = *renderer_,
                                            .audio = *audio_,
                                            .ui = *ui_,
                                            .prefs = *prefs_,
                                            .resources = *resources_,
                                            .data = *data_,
                                            .clock = *clock_});
  SetActiveScene(scene_.get());
}

// Also correct after an explicit CloseSavedData call: the second pass finds null pointers, and
// resetting those does nothing.
Runtime::~Runtime() { CloseSavedData(); }

void Runtime::CloseSavedData() {
  // While the scene, its tasks and the store are all still whole.
  if (scene_) scene_->EndScene();
  // Routines and tweens may hold handles into the scene: stop them while it still exists.
  routines_.reset();
  scene_.reset();
  SetActiveScene(nullptr);
  taskScope_.reset();
  tasks_.reset();
  prefs_.reset();
  folderLock_.reset();
}

void Runtime::ResizeWindow(int width, int height) {
  if (window_) {
    window_->SetSize(width, height);
  } else if (auto* headless = dynamic_cast<render::NullRenderer*>(renderer_.get())) {
    headless->SetSize({static_cast<float>(width), static_cast<float>(height)});
  }
}

void Runtime::Frame(double realDeltaSeconds) {
  SetActiveScene(scene_.get());
  time_.BeginFrame(realDeltaSeconds);
  // The old scene's tweens end with it; a tween that loses its target in play still warns.
  if (scene_->ApplyPendingLoad()) tweens_->EndTweensOfGoneTargets();
  input_.SetScreenSize(renderer_->drawableSize());
  input_.BeginFrame();
  scene_->RunPendingStarts();
  while (time_.NextFixedStep()) {
    input_.BeginFixedStep();
    scene_->RunFixedUpdate();
    input_.EndFixedStep();
    physics_->Step();
    routines_->ResumeFixedWaits();
  }
  time_.EndFixedSteps();
  ui_->Update(*scene_, input_);
  scene_->RunUpdate();
  routines_->ResumeFrameWaits();
  tasks_->Pump();
  tweens_->Advance(time_.deltaTime());
  scene_->RunLateUpdate();
  scene_->FlushDestroys();
  if (window_) window_->SetTextInputActive(ui_->wantsTextInput());
  drawn_ = false;
  lastFrameDrawn_ = demand_.Wanted(ChangeStamp::Current(), renderer_->drawableSize());
  if (!lastFrameDrawn_) return;
  ++framesDrawn_;
  // Without a window the null renderer draws nothing: the draw list would be built for no one.
  if (drawing_ && window_) {
    Draw();
  } else {
    demand_.Drawn(ChangeStamp::Current(), renderer_->drawableSize());
  }
}

void Runtime::Draw() {
  const auto list = ui_->BuildDrawList(*scene_, renderer_->drawableSize());
  renderer_->Render(*scene_, list);
  drawn_ = true;
  // Read after drawing: what the walk itself settles (a layout, a lazily made copy) is in this picture.
  demand_.Drawn(ChangeStamp::Current(), renderer_->drawableSize());
}

// Example: 1 second at a delta of 0.3 gives 3.33 + 0.5, cut to 3 frames. frameDelta is the divisor
// and must be above zero. A quit request ends the loop early.
void Runtime::Advance(double gameSeconds, double frameDelta) {
  // Whole frames only; a fraction of a frame rounds to the nearest frame.
  const auto frames = static_cast<long long>(gameSeconds / frameDelta + 0.5);
  for (long long i = 0; i < frames && !quit_; ++i) Frame(frameDelta);
}

void Runtime::Run() {
  using Clock = std::chrono::steady_clock;
  const auto begin = Clock::now();
  const std::int64_t firstFrame = time_.frameCount();
  const std::int64_t firstDrawn = framesDrawn_;
  auto last = begin;
  while (!quit_) {
    if (window_ && !window_->PollEvents(input_)) break;
    const auto now = Clock::now();
    const double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    Frame(dt);
    const int fps = time_.targetFrameRate();
    const auto paced =
        now + (fps > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps))
                       : Clock::duration::zero());
    if (lastFrameDrawn_ && drawing_) {
      if (window_) window_->Swap();
      drawn_ = false;  // a window's buffer is undefined after the swap: a screenshot draws again
      std::this_thread::sleep_until(paced);
    } else if (window_) {
      // Nothing to draw, and nothing swapped: the last drawn picture stays on screen. Wait for an
      // event or the next fixed step's game time, whichever comes first (not sooner than the
      // frame pace), and run that frame's logic then.
      const double scale = time_.timeScale();
      const double toStep = scale > 0 ? (time_.fixedTime() + Time::kFixedDeltaTime - time_.time()) / scale
                                      : static_cast<double>(Time::kFixedDeltaTime);
      const auto wake =
          std::max(paced, now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                    std::clamp(toStep, 0.0, static_cast<double>(Time::kFixedDeltaTime)))));
      const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now()).count();
      window_->WaitForEvent(static_cast<int>(ms));
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  const auto frames = time_.frameCount() - firstFrame;
  const auto drawn = framesDrawn_ - firstDrawn;
  if (seconds > 0)
    Log("ran " + std::to_string(frames) + " frames, drew " + std::to_string(drawn) + ", in " + std::to_string(seconds) +
        " s: " + std::to_string(static_cast<double>(drawn) / seconds) + " frames per second drawn");
}

// Before the first frame, a zero-length one runs so that pending loads and Starts have happened.
// Draw is called directly, past Frame's checks, so this draws even with drawing switched off.
bool Runtime::Screenshot(const std::filesystem::path& png) {
  if (time_.frameCount() == 0) Frame(0);
  if (!drawn_) Draw();
  return renderer_->Screenshot(png);
}

}  // namespace engine
