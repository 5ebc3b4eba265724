// The soak: one process plays the level sequence on and on, as a player would, with a fail and restart,
// a new day's level from the daily card, and a visit to the home screen now and then; memory stays
// flat and no error is logged.
// GRIDLIGHT_SOAK_LEVELS sets how many levels (./dev soak: 1000).
#include <gtest/gtest.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/store/data_folder.hpp"
#include "engine/store/json_record.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/store/resource_folder.hpp"
#include "game/levels/level_type.hpp"
#include "tests/play/daily_flow.hpp"
#include "tests/play/level_flow.hpp"
#include "tools/levelkit/stack_cover.hpp"

namespace play {
namespace {

int SoakLevels() {
  const char* env = std::getenv("GRIDLIGHT_SOAK_LEVELS");
  return env != nullptr && *env != '\0' ? std::atoi(env) : 30;
}

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmRSS:") {
      long kib = 0;
      status >> kib;
      return kib;
    }
  }
  return 0;
}

// What the run's own records hold (every sound, log line and report is kept for the report): they grow
// by design, so the game's memory is the heap in use less these.
std::size_t Held(const std::vector<std::string>& lines) {
  constexpr std::size_t kChunkOverhead = 16;
  std::size_t n = lines.capacity() * sizeof(std::string);
  for (const auto& s : lines)
    if (s.capacity() > 15) n += s.capacity() + 1 + kChunkOverhead;
  return n;
}

std::size_t RecordsHeld(PlayHarness& h) {
  const app::RunRecord& r = h.session().record();
  std::size_t n = Held(r.sounds) + Held(r.errors) + Held(r.warnings) + Held(h.log().logs()) + Held(h.log().warnings()) +
                  Held(h.log().errors());
  return n + h.Report()["reports"].size() * (sizeof(game::AnalyticsReport) + 48);
}

double GameHeapKiB(PlayHarness& h) { return static_cast<double>(mallinfo2().uordblks - RecordsHeld(h)) / 1024.0; }

game::LevelType LevelFile(const engine::ResourceFolder& resources, const std::string& name) {
  const auto text = resources.LoadText("LevelJsons/" + name);
  if (!text) throw std::runtime_error("no level file " + name);
  return engine::ReadRecordFromText<game::LevelType>(*text, name);
}

/// The stack pieces' trails that cover the board, as levelkit's solver finds them.
std::vector<std::vector<game::GridPos>> StackTrails(const game::LevelType& level) {
  const game::levelkit::BoardCells cells(level);
  const auto cover = game::levelkit::FindStackCover(cells, game::levelkit::PlaceStackPieces(level, cells));
  std::vector<std::vector<game::GridPos>> trails;
  for (const auto& trail : cover.trails) {
    std::vector<game::GridPos> t;
    for (const int c : trail) t.push_back(cells.cells().at(static_cast<std::size_t>(c)).pos);
    trails.push_back(std::move(t));
  }
  return trails;
}

/// A bomb of part 0 that can be tapped, when the level has one.
std::optional<game::GridPos> ABomb(const game::LevelType& level) {
  if (level.MultiLevel == 1) return std::nullopt;
  for (std::size_t i = 0; i < level.BlockType.size() && i < level.BlockName.size(); ++i)
    if (level.BlockType[i] == 4) return game::ParseBlockName(level.BlockName[i]);
  return std::nullopt;
}

/// Plays the started level to its success screen.
void Win(PlayHarness& h, const engine::ResourceFolder& resources, const std::string& name) {
  const game::LevelType file = LevelFile(resources, name);
  if (file.BonusLevel == 1) {
    for (const auto& trail : StackTrails(file)) {
      ASSERT_TRUE(WaitFor(
          h, [&] { return h.input().GatesOpen(); }, 5))
          << name << " does not open";
      ASSERT_TRUE(DragTrail(h, trail)) << name << ": a trail cannot be dragged";
    }
    WaitFor(
        h, [&] { return h.level().state().IsEnd; }, 5);
  } else {
    TapSolution(h, SolutionOf(resources, name), name);
  }
  ASSERT_TRUE(h.level().successShown()) << name << " is not won";
  ASSERT_TRUE(WaitFor(h, [&] { return Showing(h, "NextButton"); })) << name << ": no next button";
}

void StartPlay(PlayHarness& h) {
  if (!h.input().IsGameStart) PlayFromMenu(h);
}

TEST(Soak, TheSequencePlaysOnWithFlatMemoryAndNoErrors) {
  const int levels = SoakLevels();
  const engine::ResourceFolder resources(engine::ResourceFolder::DefaultRoot());
  const auto dailies = ShippedLists().DCLevelPathString;
  PlayOptions options;
  options.date = "2024-05-10T10:00:00";
  PlayHarness h(options);
  long rssAt100 = 0;
  double heapAt100 = 0, recordsAt100 = 0;
  int daily = 0, restarts = 0, homes = 0;
  std::chrono::year_month_day day{std::chrono::year{2024}, std::chrono::May, std::chrono::day{10}};
  bool restartDue = false;  // at the next level with a bomb
  for (int i = 0; i < levels; ++i) {
    const std::string name = h.level().state().PrefabName;
    SCOPED_TRACE("level " + std::to_string(i + 1) + ": " + name);
    const int mainLevel = h.runtime().prefs().GetInt("MainLevelNumber");
    StartPlay(h);
    ASSERT_TRUE(h.input().IsGameStart);

    const game::LevelType file = LevelFile(resources, name);
    if (i % 7 == 3) restartDue = true;
    if (restartDue && ABomb(file)) {  // a loss, and the same level again
      restartDue = false;
      const game::GridPos bomb = *ABomb(file);
      ASSERT_TRUE(WaitFor(
          h, [&] { return h.input().GatesOpen(); }, 5));
      ASSERT_TRUE(TapCell(h, 0, bomb.x, bomb.y));
      ASSERT_TRUE(WaitFor(
          h, [&] { return Showing(h, "RestartButton"); }, 5))
          << "no restart button";
      const int loads = h.runtime().scene().loadCount();
      h.Run("click RestartButton");
      ASSERT_EQ(WaitForNextLevel(h, loads).state().PrefabName, name);
      ++restarts;
      StartPlay(h);
    }
    if (i % 5 == 4 && Showing(h, "HomeButton")) {  // home and back
      h.Run("wait 0.1\nclick HomeButton");
      ASSERT_TRUE(Showing(h, "PlayButton"));
      h.Run("click PlayButton");
      ASSERT_TRUE(WaitFor(
          h, [&] { return game::M_Level::I && h.input().IsGameStart; }, 5));
      ASSERT_EQ(h.level().state().PrefabName, name);
      ++homes;
    }
    ASSERT_NO_FATAL_FAILURE(Win(h, resources, name));
    const bool dailyDue = i % 10 == 9 && !dailies.empty();
    if (dailyDue) {  // midnight passes before the next level loads
      day = std::chrono::sys_days{day} + std::chrono::days{1};
      char date[32];
      std::snprintf(date, sizeof date, "%04d-%02u-%02uT10:00:00", static_cast<int>(day.year()),
                    static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
      SetClock(h, date);
    }
    int loads = h.runtime().scene().loadCount();
    h.Run("click NextButton");
    WaitForNextLevel(h, loads);
    ASSERT_EQ(h.runtime().prefs().GetInt("MainLevelNumber"), mainLevel + 1);

    if (dailyDue) {  // the daily card's new offer, taken and won
      ASSERT_TRUE(Showing(h, "HomeButton"));
      h.Run("wait 0.1\nclick HomeButton\nwait 0.1\nclick DailyButton\nwait 0.1");
      ASSERT_EQ(h.Report()["daily"]["taken"], false) << "a new day's offer";
      ASSERT_EQ(h.Report()["daily"]["popUp"], true);
      loads = h.runtime().scene().loadCount();
      h.Run("click DCPlayButton");
      ASSERT_TRUE(WaitForNextLevel(h, loads).state().DailyLevel);
      ++daily;
      StartPlay(h);
      ASSERT_NO_FATAL_FAILURE(Win(h, resources, h.level().state().PrefabName));
      loads = h.runtime().scene().loadCount();
      h.Run("click NextButton");
      WaitForNextLevel(h, loads);
      ASSERT_EQ(h.runtime().prefs().GetInt("DailyLevelNumber"), 999);
      ASSERT_EQ(h.Report()["daily"]["taken"], true);
    }
    ASSERT_EQ(h.log().errors(), std::vector<std::string>{});
    if (i + 1 == 100) {
      rssAt100 = ResidentKiB();
      heapAt100 = GameHeapKiB(h);
      recordsAt100 = static_cast<double>(RecordsHeld(h)) / 1024.0;
    }
  }
  if (daily > 0) {  // every day won is on the calendar
    const auto played = nlohmann::json::parse(h.runtime().data().Read("dailyInfo.json").value_or("{}"));
    EXPECT_EQ(played.value("PlayedDay", nlohmann::json::array()).size(), static_cast<std::size_t>(daily));
  }
  const long rssEnd = ResidentKiB();
  std::cout << "played " << levels << " levels (" << restarts << " lost and restarted, " << homes
            << " left for the home screen and back) and " << daily << " daily levels; resident memory " << rssEnd
            << " KiB";
  if (levels > 100) {
    const double rssPerLevel = static_cast<double>(rssEnd - rssAt100) / (levels - 100);
    const double heapPerLevel = (GameHeapKiB(h) - heapAt100) / (levels - 100);
    const double recordsPerLevel = (static_cast<double>(RecordsHeld(h)) / 1024.0 - recordsAt100) / (levels - 100);
    std::cout << "; after the first hundred levels, a level adds " << rssPerLevel << " KiB resident, "
              << recordsPerLevel << " KiB of the run's records and " << heapPerLevel << " KiB of the game's heap";
    RecordProperty("HeapKiBPerLevelAfter100", std::to_string(heapPerLevel));
    // Flat: a level leaves nothing behind. Caches that settle (SQLite's pages, pools, the capacity of
    // lists) move the heap by up to a megabyte either way; a leak of even a small object a level does not
    // stay under this for long.
    EXPECT_LT(heapPerLevel * (levels - 100), 1024.0 + 0.5 * (levels - 100));
  }
  std::cout << "\n";
}

}  // namespace
}  // namespace play
