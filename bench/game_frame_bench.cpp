// Game frame benchmarks: whole frames of the game (logic and drawing) on a shipped level, drawn offscreen.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_session.hpp"
#include "engine/render/renderer.hpp"

namespace {

/// A level played in a hidden window as a window shows it, every frame drawn: the frame rate
/// the frame loop would reach with no cap. GRIDLIGHT_BENCH_SIZE=WxH sets the size (540x960).
struct LevelInWindow {
  std::filesystem::path dir;
  std::unique_ptr<app::GameSession> session;

  explicit LevelInWindow(const std::string& level) {
    dir = std::filesystem::temp_directory_path() / ("gridlight-frame-bench-" + std::to_string(::getpid()));
    app::CommandLine cl;
    cl.dataDir = (dir / "data").string();
    cl.level = level;
    // The boards these figures were first taken on, kept beside the benchmarks.
    cl.levelDirs = {(std::filesystem::path(__FILE__).parent_path() / "levels").string()};
    cl.alwaysDraw = true;
    cl.mute = true;
    cl.screenshot = (dir / "unused.png").string();  // an offscreen window with a GL renderer
    if (const char* size = std::getenv("GRIDLIGHT_BENCH_SIZE"))
      if (std::sscanf(size, "%dx%d", &cl.width, &cl.height) != 2) cl.width = 540, cl.height = 960;
    session = std::make_unique<app::GameSession>(cl);
    session->StartLevel();
    engine::Runtime& rt = session->runtime();
    rt.SetDrawing(false);
    rt.Advance(1.0);  // the board settled, as a player first sees it
    rt.SetDrawing(true);
  }
  ~LevelInWindow() {
    session.reset();
    std::filesystem::remove_all(dir);
  }

  void Frame() {
    session->runtime().Frame(1.0 / 120);
    glFinish();  // count the rasteriser's work, not only its queueing
  }
};

/// One frame of Level114 as it was before the big boards were re-laid for touch: 145 hexagon cells
/// (bench/levels/Level114.json).
void BM_GameFrameLevel114(benchmark::State& state) {
  LevelInWindow game("Level114");
  game.Frame();
  for (auto _ : state) game.Frame();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  const engine::render::RenderStats s = game.session->runtime().renderer().stats();
  state.counters["draws"] = s.drawCalls;
  state.counters["instances"] = s.meshInstances;
  state.counters["triangles"] = static_cast<double>(s.meshTriangles);
}
BENCHMARK(BM_GameFrameLevel114)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
