#include "app/game_session.hpp"

#include <fstream>
#include <iostream>

#include "app/play_script.hpp"
#include "engine/core/log.hpp"
#include "engine/store/data_folder.hpp"
#include "engine/store/file_kind.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/store/resource_folder.hpp"
#include "engine/time/local_clock.hpp"
#include "game/common/app_quit.hpp"
#include "game/common/my_sound_system.hpp"
#include "game/levels/m_level.hpp"
#include "game/scenes/game_scenes.hpp"

namespace app {
namespace {

engine::RuntimeOptions MakeRuntimeOptions(const CommandLine& o) {
  engine::RuntimeOptions r;
  if (!o.screenshot.empty()) {
    r.display = engine::DisplayMode::Offscreen;
  } else {
    r.display = o.headless ? engine::DisplayMode::None : engine::DisplayMode::Window;
  }
  r.width = o.width;
  r.height = o.height;
  r.dataDir = o.dataDir;
  for (const auto& dir : o.assetDirs) r.extraResourceRoots.emplace_back(dir);
  r.audioDevice = !o.headless && !o.mute && o.screenshot.empty();
  r.seed = o.seed;
  r.alwaysDraw = o.alwaysDraw;
  if (o.date) r.clock = std::make_unique<engine::RunningLocalClock>(*o.date);
  return r;
}

void PresetPref(engine::PrefStore& prefs, const std::string& key, const std::string& value) {
  if (const auto number = PrefInt(value)) {
    prefs.SetInt(key, *number);
  } else {
    prefs.SetString(key, value);
  }
}

}  // namespace

GameSession::GameSession(const CommandLine& options)
    : logSink_([this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) record_.errors.emplace_back(line);
        if (level == engine::LogLevel::Warning) record_.warnings.emplace_back(line);
      }) {
  runtime_ = std::make_unique<engine::Runtime>(MakeRuntimeOptions(options));
  if (auto* clock = dynamic_cast<engine::RunningLocalClock*>(&runtime_->clock())) {
    // A set date runs on as the game does: with game time when frames are scripted, with real
    // time in a window.
    const engine::Time& time = runtime_->time();
    if (options.headless || !options.screenshot.empty()) {
      clock->Follow([&time] { return time.time(); });
    } else {
      clock->Follow([&time] { return time.realtimeSinceStartup(); });
    }
  }
  for (const auto& dir : options.levelDirs) runtime_->resources().AddFolderFront("LevelJsons", dir);
  for (const auto& dir : options.configDirs) runtime_->resources().AddFolderFront("config", dir);
  for (const auto& [key, value] : options.prefs) PresetPref(runtime_->prefs(), key, value);
  if (!options.level.empty()) runtime_->prefs().SetString("TMPLevelText", options.level);

  outbox_ = std::make_unique<game::OutboxAnalytics>(runtime_->data());
  analytics_ = std::make_unique<game::RecordingAnalytics>(outbox_.get());
  game::Analytics::SetSink(analytics_.get());
  game::MySoundSystem::SetListener([this](const std::string& effect) { record_.sounds.push_back(effect); });
  game::SetQuitHandler([this] { runtime_->RequestQuit(); });

  game::RegisterScenes(runtime_->scene(), runtime_->resources());
  runtime_->scene().LoadScene(0);
}

GameSession::~GameSession() {
  CloseSavedData();
  // Destroys the runtime ahead of analytics_ and outbox_, which member order alone would destroy
  // first.
  runtime_.reset();
}

void GameSession::CloseSavedData() {
  game::MySoundSystem::SetListener(nullptr);
  game::SetQuitHandler(nullptr);
  game::Analytics::SetSink(nullptr);
  runtime_->CloseSavedData();
}

int RunScriptFile(GameSession& session, const std::string& path) {
  session.StartLevel();
  PlayScript script(session.runtime());
  std::optional<std::string> error;
  if (path == "-") {
    error = script.Run(std::cin);
  } else {
    // A folder would read as an empty script, a FIFO would wait for a writer, a device (a stream of
    // zeros) might never end: only a regular file is a script.
    if (const std::string kind = engine::NonRegularKind(path); !kind.empty()) {
      engine::LogError("script " + path + ": it is " + kind + ", not a file of play commands");
      return 1;
    }
    std::ifstream in(path);
    if (!in) {
      engine::LogError("script " + path + ": cannot be read");
      return 1;
    }
    error = script.Run(in);
  }
  if (!error) return 0;
  engine::LogError("script " + path + ": " + *error);
  return 1;
}

int GameSession::StartLevel(int maxFrames) {
  int frames = 0;
  // The test comes before each frame: a level that has already started costs no frame and returns
  // 0, and running out of frames returns maxFrames without an error.
  for (; frames < maxFrames && !(game::M_Level::I && game::M_Level::I->startRan()); ++frames)
    runtime_->Frame(engine::Time::kFixedDeltaTime);
  return frames;
}

std::string GameSession::Report() {
  RunRecord r = record_;
  r.reports = analytics_->reports();
  return BuildHeadlessReport(*runtime_, r);
}

int RunGame(GameSession& session, const CommandLine& options) {
  engine::Runtime& rt = session.runtime();
  if (options.headless) {
    int status = 0;
    // Headless frames are never seen; a screenshot draws the frame it writes.
    rt.SetDrawing(false);
    if (!options.script.empty()) {
      status = RunScriptFile(session, options.script);
    } else {
      rt.Advance(1.0);
    }
    if (!options.screenshot.empty() && !rt.Screenshot(options.screenshot)) status = 1;
    std::cout << session.Report() << "\n";
    return status;
  }
  if (!options.screenshot.empty()) {
    // Only the last frame is seen: the second of game time before it runs without drawing.
    rt.SetDrawing(false);
    rt.Advance(1.0);
    return rt.Screenshot(options.screenshot) ? 0 : 1;
  }
  // Without a window the game could be neither seen nor closed: it would run on for ever.
  if (!rt.window()) {
    engine::LogError("no window to play in (see the warning above); --headless plays without one");
    return 1;
  }
  rt.Run();
  return 0;
}

}  // namespace app
