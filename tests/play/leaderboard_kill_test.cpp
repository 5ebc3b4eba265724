// The game process killed at each write of a won level and its climb: whatever is on disk
// afterwards, the standings and the scores agree with each other.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/store/pref_store.hpp"
#include "game/leaderboard/rules/saved_slot_record.hpp"
#include "tests/support/log_capture.hpp"

namespace play {
namespace {

struct Saved {
  int rank;
  int score;
  bool player;
};

/// Empty when the saved leaderboard is consistent, else what is wrong.
std::string Inconsistency(const engine::PrefStore& prefs) {
  if (prefs.GetInt("PlayerScore", 0) != prefs.GetInt("LeaderboardPlayerScore", 0))
    return "PlayerScore " + std::to_string(prefs.GetInt("PlayerScore", 0)) + ", LeaderboardPlayerScore " +
           std::to_string(prefs.GetInt("LeaderboardPlayerScore", 0));
  std::vector<Saved> rows;
  for (int i = 0; i < 9; ++i) {
    const auto read = game::ParseSavedSlot(prefs.GetString("LeaderBoardSlot" + std::to_string(i), "-"), 1000);
    if (const auto* r = std::get_if<game::SavedSlotRecord>(&read))
      rows.push_back({r->rank, std::stoi(r->score), false});
  }
  if (rows.empty()) return "";
  if (rows.size() != 9) return std::to_string(rows.size()) + " of 9 rows saved";
  if (!prefs.HasKey("LeaderboardPlayerRank")) return "rows saved without the player's rank";
  rows.push_back({prefs.GetInt("LeaderboardPlayerRank"), prefs.GetInt("LeaderboardPlayerScore", 0), true});
  std::stable_sort(rows.begin(), rows.end(), [](const Saved& a, const Saved& b) { return a.rank < b.rank; });
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].rank != rows[i - 1].rank + 1)
      return "ranks " + std::to_string(rows[i - 1].rank) + " then " + std::to_string(rows[i].rank);
    if (rows[i].score > rows[i - 1].score)
      return "score " + std::to_string(rows[i].score) + " below " + std::to_string(rows[i - 1].score);
  }
  return "";
}

TEST(LeaderboardKill, AKillAtAnyWriteOfAWinLeavesTheStandingsAndScoresConsistent) {
  if (std::system("command -v strace > /dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
  // Some sandboxes forbid tracing; the kills are then out of reach rather than failed.
  if (std::system("strace -o /dev/null true > /dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot trace here";
  testsupport::TempDir work;
  const std::string script = work.path() + "/solve.txt";
  std::ofstream(script) << "tap 0 1 0\ntap 0 0 1\ntap 0 2 1\ntap 0 1 2\nwait 10\n";
  // Two wins: from rank 2, where the climb recycles rivals around the player, and on from there.
  const std::string data = work.path() + "/data";
  int completed = 0, killed = 0, afterTheClimb = 0;
  for (int n = 1; n < 1000 && completed < 2; ++n) {
    SCOPED_TRACE("killed at write " + std::to_string(n));
    const std::string keep = work.path() + "/kept";
    std::filesystem::remove_all(data);
    if (completed == 1) std::filesystem::copy(keep, data, std::filesystem::copy_options::recursive);
    // Leak checks do not work under a tracer; the kill is the point.
    const std::string command =
        "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" strace -f -o /dev/null -e trace=pwrite64 "
        "-e inject=pwrite64:signal=KILL:when=" +
        std::to_string(n) + " " + GL_GRIDLIGHT_EXE + " --headless --mute --data-dir " + data +
        " --level Tutorial1 --seed " + std::to_string(1 + completed) +
        (completed == 0 ? " --pref LeaderboardPlayerRank=2" : "") + " --script " + script + " > " + work.path() +
        "/report.json 2> /dev/null";
    const int status = std::system(command.c_str());
    {
      auto prefs = engine::PrefStore::Open(data);
      const std::string wrong = Inconsistency(*prefs);
      EXPECT_EQ(wrong, "");
      if (prefs->GetInt("LeaderboardPlayerScore", 0) == 10 * (completed + 1)) ++afterTheClimb;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      // The run wrote less than n times: it ended, and the next win starts from what it saved.
      std::filesystem::remove_all(keep);
      std::filesystem::copy(data, keep, std::filesystem::copy_options::recursive);
      ++completed;
      n = 0;
    } else {
      ++killed;
    }
  }
  EXPECT_EQ(completed, 2);
  EXPECT_GT(killed, 20) << "the runs were killed at many points";
  EXPECT_GT(afterTheClimb, 0) << "some kills came after a climb was saved";
}

}  // namespace
}  // namespace play
