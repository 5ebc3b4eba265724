// The calendar paging through months with a large played-days file beside it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_session.hpp"
#include "engine/core/scene.hpp"
#include "game/daily/calendar_system.hpp"

namespace {

/// `entries` played dates spread over thirty years (about 10 bytes each).
std::string PlayedDays(int entries) {
  std::string days, months, years;
  for (int i = 0; i < entries; ++i) {
    // The first entry gets no comma before it, so the arrays stay valid JSON.
    const char* sep = i ? "," : "";
    // Days stop at 28, so each date exists in whichever month it falls. Entry 30, for example, is
    // day 3 of month 7 in 2000.
    days += sep + std::to_string(1 + i % 28);
    months += sep + std::to_string(1 + i % 12);
    years += sep + std::to_string(2000 + i % 30);
  }
  // The three arrays are parallel: one index across them makes one date.
  return "{\"PlayedDay\":[" + days + "],\"PlayedMonth\":[" + months + "],\"PlayedYear\":[" + years + "]}";
}

void BM_CalendarPage(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("gridlight-bench-calendar-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string file = PlayedDays(entries);
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // session below starts.
  std::ofstream(dir / "dailyInfo.json") << file;
  {
    app::CommandLine cl;
    cl.headless = true;
    cl.dataDir = dir.string();
    // A fixed date makes the run independent of the day on which it is measured.
    cl.date = engine::LocalDateTime{2024, 3, 17, 10, 0, 0};
    cl.prefs = {{"LevelNumber", "5"}, {"MainLevelNumber", "5"}, {"BonusLevelNumber", "5"}};
    app::GameSession session(cl);
    session.StartLevel();
    auto* calendar = session.runtime().scene().FindObjectOfType<game::CalendarSystem>();
    int page = 0;
    for (auto _ : state) {
      // Back and forth, so that every page is a month of played days.
      if (page++ % 2 == 0) {
        calendar->LeftButton();
      } else {
        calendar->RightButton();
      }
      benchmark::DoNotOptimize(calendar->PlayedDatesSaveList.size());
    }
    state.SetLabel(std::to_string(entries) + " played days, " + std::to_string(file.size() / 1000) + " kB");
  }
  // The inner block has ended the session by now, so its data directory can be removed.
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CalendarPage)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
