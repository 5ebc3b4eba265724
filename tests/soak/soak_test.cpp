// The soak: one process plays the level sequence on and on, as a player would, with a fail and restart,
// a new day's level from the daily card, and a visit to the home screen now and then; memory stays
// flat and no error is logged.
// GRIDLIGHT_SOAK_LEVELS sets how many levels (./dev soak: 1000).
#include <gtest/gtest.h>
#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/daily_report.hpp"
#include "engine/core/block_pool.hpp"
#include "engine/store/data_folder.hpp"
#include "engine/store/json_record.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/store/resource_folder.hpp"
#include "game/analytics/analytics.hpp"
#include "game/levels/rules/level_type.hpp"
#include "tests/play/daily_flow.hpp"
#include "tests/play/level_flow.hpp"
#include "tools/levelkit/stack_cover.hpp"

namespace play {
namespace {

int SoakLevels() {
  const char* env = std::getenv("GRIDLIGHT_SOAK_LEVELS");
  return env != nullptr && *env != '\0' ? std::atoi(env) : 30;
}

// A figure of /proc/self/status ("VmRSS:", "RssAnon:"), in KiB.
std::int64_t StatusKiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == field) {
      std::int64_t kib = 0;
      status >> kib;
      return kib;
    }
  }
  return 0;
}

// What malloc holds for a block: its usable bytes and the chunk's size word.
std::int64_t BlockBytes(const void* p) {
  return static_cast<std::int64_t>(malloc_usable_size(const_cast<void*>(p)) + sizeof(std::size_t));
}

template <class T>
std::int64_t BufferBytes(const std::vector<T>& v) {
  return v.capacity() == 0 ? 0 : BlockBytes(v.data());
}

std::int64_t StringBytes(const std::string& s) {
  const auto self = reinterpret_cast<std::uintptr_t>(&s);
  const auto data = reinterpret_cast<std::uintptr_t>(s.data());
  return data >= self && data < self + sizeof s ? 0 : BlockBytes(s.data());  // short strings live inside
}

std::int64_t Held(const std::vector<std::string>& lines) {
  std::int64_t n = BufferBytes(lines);
  for (const auto& s : lines) n += StringBytes(s);
  return n;
}

// What the run's own records hold (every sound, log line and report is kept for the report): they grow
// by design, so the game's memory is the heap in use less these.
std::int64_t RecordsHeld(PlayHarness& h) {
  const app::RunRecord& r = h.session().record();
  std::int64_t n = Held(r.sounds) + Held(r.errors) + Held(r.warnings) + Held(h.log().logs()) +
                   Held(h.log().warnings()) + Held(h.log().errors());
  if (const auto* recording = dynamic_cast<const game::RecordingAnalytics*>(game::Analytics::Sink())) {
    n += BufferBytes(recording->reports());
    for (const auto& report : recording->reports()) n += StringBytes(report.label);
  }
  return n;
}

/// The process's memory at one point of the run, in bytes but for the resident figure. Signed: the
/// game's share is a difference.
struct Memory {
  std::int64_t residentKiB = 0;
  std::int64_t anonymousKiB = 0;  // resident but for files' pages, which a busy machine takes back
  std::int64_t inUse = 0;         // blocks in use, in the arenas and mapped on their own (large ones)
  std::int64_t arenaFree = 0;     // free space the arenas keep
  std::int64_t records = 0;
  std::size_t poolSlabs = 0;
  std::int64_t Game() const { return inUse - records; }
};

/// Null where malloc is not the C library's (the sanitizers'): its figures are zero there.
std::optional<Memory> Measure(PlayHarness& h) {
  const struct mallinfo2 m = mallinfo2();
  if (m.arena == 0) return std::nullopt;
  return Memory{StatusKiB("VmRSS:"),
                StatusKiB("RssAnon:"),
                static_cast<std::int64_t>(m.uordblks + m.hblkhd),
                static_cast<std::int64_t>(m.fordblks),
                RecordsHeld(h),
                engine::BlockPool::SharedSlabCount()};
}

double KiB(std::int64_t bytes) { return static_cast<double>(bytes) / 1024.0; }

void Print(int level, const Memory& m) {
  std::cout << "soak: level " << level << ": resident " << m.residentKiB << " KiB (anonymous " << m.anonymousKiB
            << " KiB), heap in use " << KiB(m.inUse) << " KiB (the run's records " << KiB(m.records)
            << " KiB), free in the arena " << KiB(m.arenaFree) << " KiB, pool slabs " << m.poolSlabs << "\n";
}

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

/// The daily panel as the report shows it. Not the whole report: that lists every sound, log line and
/// report of the run, so building it now and then would make the soak's own peak grow with the run.
nlohmann::ordered_json DailyShown(PlayHarness& h) {
  nlohmann::ordered_json shown;
  app::AddDailyMembers(shown, h.runtime().scene());
  return shown["daily"];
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
  std::optional<Memory> at100;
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
      ASSERT_EQ(DailyShown(h)["taken"], false) << "a new day's offer";
      ASSERT_EQ(DailyShown(h)["popUp"], true);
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
      ASSERT_EQ(DailyShown(h)["taken"], true);
    }
    ASSERT_EQ(h.log().errors(), std::vector<std::string>{});
    if (i + 1 == 100 || (i + 1) % 500 == 0) {
      if (const auto m = Measure(h)) {
        Print(i + 1, *m);
        // The records are part of the heap in use; more means the figures are wrong.
        EXPECT_LE(m->records, m->inUse) << "level " << i + 1;
        if (i + 1 == 100) at100 = m;
      }
    }
  }
  if (daily > 0) {  // every day won is on the calendar
    const auto played = nlohmann::json::parse(h.runtime().data().Read("dailyInfo.json").value_or("{}"));
    EXPECT_EQ(played.value("PlayedDay", nlohmann::json::array()).size(), static_cast<std::size_t>(daily));
  }
  std::cout << "played " << levels << " levels (" << restarts << " lost and restarted, " << homes
            << " left for the home screen and back) and " << daily << " daily levels; resident memory "
            << StatusKiB("VmRSS:") << " KiB";
  const auto end = Measure(h);
  if (at100 && end && levels > 100) {
    const double after = levels - 100;
    const double heapPerLevel = KiB(end->Game() - at100->Game()) / after;
    std::cout << "; after the first hundred levels, a level adds "
              << static_cast<double>(end->anonymousKiB - at100->anonymousKiB) / after
              << " KiB of anonymous resident memory, " << KiB(end->records - at100->records) / after
              << " KiB of the run's records, " << heapPerLevel << " KiB of the game's heap and "
              << KiB(end->arenaFree - at100->arenaFree) / after << " KiB of free space in the arena";
    RecordProperty("HeapKiBPerLevelAfter100", std::to_string(heapPerLevel));
    // Flat: a level leaves nothing behind. Caches that settle (SQLite's pages, pools, the capacity of
    // lists) move the heap by up to a megabyte either way; a leak of even a small object a level does not
    // stay under this for long.
    EXPECT_LT(heapPerLevel * after, 1024.0 + 0.5 * after);
    // Unfragmented: the next level fits where the last one was. Free space that grows with the run is
    // resident memory no record explains (blocks left between the gaps of what was freed).
    EXPECT_LT(KiB(end->arenaFree - at100->arenaFree), 1024.0 + 0.5 * after);
  }
  std::cout << "\n";
}

}  // namespace
}  // namespace play
