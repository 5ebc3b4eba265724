// levelkit speed: solving full 20 x 30 boards of each style, and generating the whole level set.
#include <benchmark/benchmark.h>

#include <map>

#include "engine/core/random.hpp"
#include "tools/levelkit/board_cells.hpp"
#include "tools/levelkit/board_record.hpp"
#include "tools/levelkit/deduction.hpp"
#include "tools/levelkit/level_set.hpp"
#include "tools/levelkit/stack_cover.hpp"
#include "tools/levelkit/stack_level_generator.hpp"
#include "tools/levelkit/tap_board.hpp"
#include "tools/levelkit/tap_level_generator.hpp"
#include "tools/levelkit/tap_solver.hpp"

using namespace game;
using namespace game::levelkit;

namespace {

/// Every cell of the grid: 40 % clues, the rest drawable, half of them on. Many solutions.
LevelType RandomFullBoard(int style) {
  // The seed depends only on the style, so each run measures the same board for a given style.
  engine::Random rng(static_cast<std::uint64_t>(style) * 7919);
  std::vector<DraftCell> cells;
  for (int x = 0; x < kGridWidth; ++x) {
    for (int y = 0; y < kGridHeight; ++y) {
      const bool clue = rng.Range(0, 100) < 40;
      // The second draw happens only for drawable cells, because && stops at a clue. Reordering
      // the test would shift the random sequence and change the rest of the board.
      cells.push_back({{x, y}, clue ? 3 : 1, !clue && rng.Range(0, 2) == 1 ? 1 : 0});
    }
  }
  return MakePuzzleRecord(style, cells);
}

/// A generated board filling the grid: one solution, reached by deduction.
const LevelType& UniqueFullBoard(int style) {
  // Generating a board is slow next to solving it, so each style's board is made once and shared
  // by the benchmarks that ask for it. References into a std::map stay valid when other styles are
  // added later.
  static std::map<int, LevelType> boards;
  auto it = boards.find(style);
  if (it == boards.end()) {
    TapLevelPlan plan;
    plan.name = "Full";
    plan.style = style;
    plan.shape = {ShapeKind::Rectangle, kGridWidth * kGridHeight, 3.0f};
    plan.attempts = 1;
    // A fresh generator with a fixed seed for each style keeps a board the same whichever style is
    // asked for first.
    engine::Random rng(42);
    it = boards.emplace(style, GenerateTapLevel(plan, rng).level).first;
  }
  return it->second;
}

void CountRandom(benchmark::State& state) {
  const BoardCells cells(RandomFullBoard(static_cast<int>(state.range(0))));
  // Building the board stays outside the timed loop, so the figure covers the counting alone.
  const TapBoard board = BuildTapBoard(cells, BombView::KnownOff);
  for (auto _ : state) benchmark::DoNotOptimize(CountSolutions(board, 2));
  state.counters["cells"] = static_cast<double>(cells.cells().size());
}

void CountUnique(benchmark::State& state) {
  const BoardCells cells(UniqueFullBoard(static_cast<int>(state.range(0))));
  const TapBoard board = BuildTapBoard(cells, BombView::KnownOff);
  // The call is the same as in CountRandom, so the two timings set a board with a single solution
  // against one with many.
  for (auto _ : state) benchmark::DoNotOptimize(CountSolutions(board, 2));
  state.counters["cells"] = static_cast<double>(cells.cells().size());
}

void DeduceUnique(benchmark::State& state) {
  const BoardCells cells(UniqueFullBoard(static_cast<int>(state.range(0))));
  const TapBoard board = BuildTapBoard(cells, BombView::KnownOff);
  // The board is built once and handed to each iteration, so the loop times deduction without the
  // cost of preparing it.
  for (auto _ : state) benchmark::DoNotOptimize(Deduce(board));
}

void MinimumSwitchesUnique(benchmark::State& state) {
  // The BoardCells here is a temporary that dies with this statement, so the tap board must not
  // keep references into it.
  const TapBoard board =
      BuildTapBoard(BoardCells(UniqueFullBoard(static_cast<int>(state.range(0)))), BombView::KnownOff);
  for (auto _ : state) benchmark::DoNotOptimize(FindMinimumSwitches(board));
}

void CoverStackBoard(benchmark::State& state) {
  StackLevelPlan plan;
  plan.name = "Stack";
  // The benchmark's argument is the size given to the shape, not a style as in the benchmarks
  // above.
  plan.shape = {ShapeKind::Blob, static_cast<int>(state.range(0)), 1.0f};
  plan.holes = 3;
  plan.maxTrail = 8;
  engine::Random rng(5);
  const LevelType level = GenerateStackLevel(plan, rng);
  const BoardCells cells(level);
  // The pieces are placed once, before timing starts; the loop measures only the search for a
  // cover.
  const auto pieces = PlaceStackPieces(level, cells);
  for (auto _ : state) benchmark::DoNotOptimize(FindStackCover(cells, pieces));
}

void GenerateWholeSet(benchmark::State& state) {
  // Generation itself is what is timed here, so it sits inside the loop. Taking the number of
  // files gives DoNotOptimize a value that depends on the result.
  for (auto _ : state) benchmark::DoNotOptimize(GenerateLevelSet(1).files.size());
}

}  // namespace

// The arguments 3, 4 and 6 are board styles, here and in the next three registrations.
BENCHMARK(CountRandom)->Arg(3)->Arg(4)->Arg(6)->Unit(benchmark::kMicrosecond);
BENCHMARK(CountUnique)->Arg(3)->Arg(4)->Arg(6)->Unit(benchmark::kMicrosecond);
BENCHMARK(DeduceUnique)->Arg(3)->Arg(4)->Arg(6)->Unit(benchmark::kMicrosecond);
BENCHMARK(MinimumSwitchesUnique)->Arg(3)->Arg(4)->Arg(6)->Unit(benchmark::kMicrosecond);
BENCHMARK(CoverStackBoard)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);
// Iterations(1) fixes the count at a single pass, instead of letting the library repeat a long job
// until its timing settles.
BENCHMARK(GenerateWholeSet)->Iterations(1)->Unit(benchmark::kSecond);
