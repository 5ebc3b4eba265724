// Saving a level end: a kill at the worst moment leaves whole counters and never loses a won daily day.
#include "game/levels/rules/level_end_save.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/data_folder.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/time/local_clock.hpp"
#include "game/daily/rules/played_days_file.hpp"
#include "game/levels/rules/level_choice.hpp"
#include "tests/engine/store/scratch_folder.hpp"
#include "tests/support/log_capture.hpp"

namespace game {
namespace {

using engine::store_test::RunInChild;

// Has to differ from kNoDailyLevel, or a store that still holds the day would look like one that
// has moved on.
constexpr int kDailyIndex = 4;
const engine::LocalDateTime kToday{2026, 12, 24, 10, 0, 0};

// The saves of a won daily level, in a child killed at `killAt`; the parent then reads what is on disk.
enum class KillAt { BeforeTheDay, AfterTheDay, AfterTheCounters };

struct OnDisk {
  int dailyLevelNumber;
  std::size_t playedDays;
};

// The parent seeds the index, the child saves and dies, and the parent opens the folder again, so
// the result comes from disk and owes nothing to the child's memory.
OnDisk WinDailyAndKill(KillAt killAt) {
  testsupport::TempDir dir;
  {
    // The scope ends this store before the child opens the same folder.
    auto prefs = engine::PrefStore::Open(dir.path());
    prefs->SetInt("DailyLevelNumber", kDailyIndex);
  }
  const int status = RunInChild(false, [&] {
    auto prefs = engine::PrefStore::Open(dir.path());
    engine::DataFolder folder(dir.path());
    engine::FixedLocalClock clock(kToday);
    LevelEndState state;
    state.DailyLevel = true;
    // The callback runs ahead of the counters' commit; the other way round, a kill in between
    // would clear the index with no day recorded.
    SaveLevelEnd(*prefs, LevelEndWrites(LevelEndKind::Next, state), [&] {
      if (killAt == KillAt::BeforeTheDay) raise(SIGKILL);
      SaveDailyDateAsPlayed(folder, clock.Now(), *prefs);
      if (killAt == KillAt::AfterTheDay) raise(SIGKILL);
    });
    // Reached only when neither kill in the callback fired. SIGKILL runs no destructors, so the
    // counters survive only if SaveLevelEnd had put them on disk before it returned.
    raise(SIGKILL);
    return 3;
  });
  EXPECT_EQ(status, -1) << "the child was not killed";
  auto prefs = engine::PrefStore::Open(dir.path());
  engine::DataFolder folder(dir.path());
  return {prefs->GetInt("DailyLevelNumber", kNoDailyLevel), PlayedDaysFile(folder).Load().size()};
}

TEST(LevelEndSave, AKilledDailyWinAtWorstReplaysTheDayNeverLosesIt) {
  struct Case {
    const char* what;
    KillAt killAt;
    int dailyLevelNumber;  // the daily index: it is played again at the next start
    std::size_t playedDays;
  } cases[] = {
      {"killed before the day is written", KillAt::BeforeTheDay, kDailyIndex, 0},
      {"killed between the day and the counters", KillAt::AfterTheDay, kDailyIndex, 1},
      {"killed after both", KillAt::AfterTheCounters, kNoDailyLevel, 1},
  };
  for (const Case& c : cases) {
    const OnDisk d = WinDailyAndKill(c.killAt);
    EXPECT_EQ(d.dailyLevelNumber, c.dailyLevelNumber) << c.what;
    EXPECT_EQ(d.playedDays, c.playedDays) << c.what;
  }
}

TEST(LevelEndSave, AKillDuringTheCountersLeavesAllOrNone) {
  // Many writes, so that a kill lands inside them: one commit has them all on disk or none.
  std::vector<PrefWrite> writes;
  for (int i = 0; i < 3000; ++i) writes.push_back({"Counter" + std::to_string(i), 1});
  testsupport::TempDir dir;
  // Counter0 starts as 0 and the others are absent; both read as 0 below, so a save that never
  // landed counts 0 of 3000.
  engine::PrefStore::Open(dir.path())->SetInt("Counter0", 0);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  std::cout.flush();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto prefs = engine::PrefStore::Open(dir.path());
    const char go = 1;
    // Sent before the save, so the parent's wait starts close to the save's beginning. On failure
    // the child leaves by _exit, which skips the test runner's own exit handling.
    if (write(ready[1], &go, 1) != 1) _exit(4);
    SaveLevelEnd(*prefs, writes);
    // Keeps a child that finished early alive until the kill; the count is then 3000, which passes
    // too.
    pause();
    _exit(3);
  }
  char go = 0;
  ASSERT_EQ(read(ready[0], &go, 1), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  close(ready[0]);
  close(ready[1]);
  auto prefs = engine::PrefStore::Open(dir.path());
  int written = 0;
  for (const PrefWrite& w : writes) written += prefs->GetInt(w.key, 0) == 1 ? 1 : 0;
  EXPECT_TRUE(written == 0 || written == static_cast<int>(writes.size())) << written << " of " << writes.size();
}

// The callback throws in place of recording the day. SaveLevelEnd has to catch that, log it with
// the exception's text and still commit the counters, or the same daily level would come up again.
TEST(LevelEndSave, ADayThatCannotBeRecordedStillMovesTheCountersOn) {
  testsupport::LogCapture log;
  auto prefs = engine::PrefStore::OpenInMemory();
  prefs->SetInt("DailyLevelNumber", kDailyIndex);
  LevelEndState state;
  state.DailyLevel = true;
  SaveLevelEnd(*prefs, LevelEndWrites(LevelEndKind::Next, state),
               [] { throw std::runtime_error("dailyInfo.json: cannot be written"); });
  EXPECT_EQ(prefs->GetInt("DailyLevelNumber"), kNoDailyLevel);
  EXPECT_TRUE(log.HasError("could not be recorded as played: dailyInfo.json: cannot be written"));
}

}  // namespace
}  // namespace game
