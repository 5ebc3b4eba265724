// Board benchmarks: building the largest board from its file, the board check, a fixed step of play.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/game_session.hpp"
#include "engine/store/json_record.hpp"
#include "engine/store/pref_store.hpp"
#include "game/board/m_input.hpp"
#include "game/board/rules/cell_geometry.hpp"
#include "game/levels/m_level.hpp"
#include "game/levels/rules/level_file_warnings.hpp"
#include "game/levels/rules/level_type.hpp"

namespace {

/// A full 20 x 30 board: clues on a checkerboard, the rest drawable, half of them in the solution.
std::string BigBoard(int style) {
  game::LevelType t{};
  t.LevelStyleNumber = style;
  t.LevelName = "Big";
  for (int x = 0; x < game::kGridWidth; ++x)
    for (int y = 0; y < game::kGridHeight; ++y) {
      const auto place = game::PlaceCell(style, {x, y});
      t.BlockName.push_back(std::to_string(x) + "," + std::to_string(y));
      t.BlockX.push_back(place.position.x);
      t.BlockY.push_back(0);
      t.BlockZ.push_back(place.position.z);
      t.BlockRotation.push_back(place.yaw);
      t.BlockType.push_back((x + y) % 2 == 0 ? 3 : 1);
      t.BlockSelectedOpenClose.push_back((x * 7 + y * 3) % 2);
      t.BlockR.push_back(0.5f);
      t.BlockG.push_back(0.5f);
      t.BlockB.push_back(0.5f);
    }
  t.BlockNumber = static_cast<int>(t.BlockName.size());
  return engine::WriteRecord(t);
}

/// A container of `parts` parts, each the full board.
std::string BigContainer(int parts) {
  game::LevelType t{};
  t.LevelStyleNumber = 4;
  t.LevelName = "Parts";
  t.MultiLevel = 1;
  t.LevelNames.assign(static_cast<std::size_t>(parts), "Big");
  return engine::WriteRecord(t);
}

struct BigBoardGame {
  std::filesystem::path dir;
  std::unique_ptr<app::GameSession> session;
  std::string level;
  /// The full board of `style`, or with `parts` a container of that many of them.
  explicit BigBoardGame(int style, int parts = 0) : level(parts > 0 ? "Parts" : "Big") {
    dir = std::filesystem::temp_directory_path() /
          ("gridlight-bench-" + std::to_string(::getpid()) + "-" + std::to_string(style) + "-" + std::to_string(parts));
    std::filesystem::create_directories(dir / "levels");
    std::ofstream(dir / "levels" / "Big.json") << BigBoard(style);
    if (parts > 0) std::ofstream(dir / "levels" / "Parts.json") << BigContainer(parts);
    app::CommandLine cl;
    cl.headless = true;
    cl.dataDir = (dir / "data").string();
    cl.levelDirs = {(dir / "levels").string()};
    cl.level = level;
    session = std::make_unique<app::GameSession>(cl);
    session->StartLevel();
  }
  ~BigBoardGame() {
    session.reset();
    std::filesystem::remove_all(dir);
  }
};

void BM_BuildLargestBoard(benchmark::State& state) {
  BigBoardGame game(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // A reload builds the level afresh from its file, as every level start does. Naming the level
    // to play is the harness's durable write, not the build's.
    state.PauseTiming();
    game.session->runtime().prefs().SetString("TMPLevelText", "Big");
    state.ResumeTiming();
    game.session->runtime().scene().LoadScene(1);
    game.session->runtime().Frame(engine::Time::kFixedDeltaTime);
    benchmark::DoNotOptimize(game::M_Input::I->blockLists.size());
  }
  state.SetLabel("600 cells, style " + std::to_string(state.range(0)));
}
BENCHMARK(BM_BuildLargestBoard)->Arg(3)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);

// Start-up against the number of cells: a container of 1 to 16 full boards (the most a container
// may hold), built afresh and run for its first fixed step. Linear: the time per cell stays flat.
void BM_BuildContainerOfFullBoards(benchmark::State& state) {
  const int parts = static_cast<int>(state.range(0));
  BigBoardGame game(4, parts);
  for (auto _ : state) {
    state.PauseTiming();
    game.session->runtime().prefs().SetString("TMPLevelText", game.level);
    state.ResumeTiming();
    game.session->runtime().scene().LoadScene(1);
    game.session->runtime().Frame(engine::Time::kFixedDeltaTime);
    benchmark::DoNotOptimize(game::M_Input::I->blockLists.size());
  }
  state.SetComplexityN(parts * game::kGridWidth * game::kGridHeight);
  state.SetLabel(std::to_string(parts) + " x 600 cells");
}
BENCHMARK(BM_BuildContainerOfFullBoards)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// The file-reading half of a build: the record read from the text, then the checks of its cells.
void BM_ReadLargestLevelFile(benchmark::State& state) {
  const std::string text = BigBoard(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(engine::ReadRecordFromText<game::LevelType>(text, "Big"));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadLargestLevelFile)->Arg(3)->Arg(4)->Arg(6)->Unit(benchmark::kMicrosecond);

void BM_LevelFileWarnings600(benchmark::State& state) {
  const auto level = engine::ReadRecordFromText<game::LevelType>(BigBoard(static_cast<int>(state.range(0))), "Big");
  for (auto _ : state) benchmark::DoNotOptimize(game::LevelFileWarnings(level));
}
BENCHMARK(BM_LevelFileWarnings600)->Arg(3)->Arg(4)->Arg(6)->Unit(benchmark::kMicrosecond);

void BM_CheckGame600(benchmark::State& state) {
  BigBoardGame game(4);
  for (auto _ : state) game::M_Input::I->CheckGame();
}
BENCHMARK(BM_CheckGame600)->Unit(benchmark::kMicrosecond);

void BM_FixedStepOfPlay600(benchmark::State& state) {
  BigBoardGame game(4);
  engine::Input& input = game.session->runtime().input();
  input.FeedPointerDown({270, 480});
  for (auto _ : state) game.session->runtime().Frame(engine::Time::kFixedDeltaTime);
  state.SetLabel("one frame with one fixed step, pointer held over the board");
}
BENCHMARK(BM_FixedStepOfPlay600)->Unit(benchmark::kMicrosecond);

}  // namespace
