// Preference store: values and defaults, one value per key, durability across a kill, recovery from bad files.
#include "engine/store/pref_store.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/engine/store/scratch_folder.hpp"

namespace engine {
namespace {

using store_test::ReadFile;
using store_test::ScratchFolder;
using ::testing::HasSubstr;

TEST(PrefStoreTest, AbsentKeysReadAsTheirDefaults) {
  auto store = PrefStore::OpenInMemory();
  EXPECT_EQ(store->GetInt("MainLevelNumber"), 0);
  EXPECT_EQ(store->GetInt("DailyLevelNumber", 999), 999);
  EXPECT_EQ(store->GetFloat("Volume"), 0.0f);
  EXPECT_EQ(store->GetFloat("Volume", 0.5f), 0.5f);
  EXPECT_EQ(store->GetString("TMPLevelText"), "");
  EXPECT_EQ(store->GetString("LeaderboardPlayerName", "Player 33156"), "Player 33156");
  // Asked after the reads above, this and the next check show that falling back to a default does
  // not store it.
  EXPECT_FALSE(store->HasKey("MainLevelNumber"));
  EXPECT_TRUE(store->All().empty());
}

TEST(PrefStoreTest, ValuesRoundTripExactly) {
  auto store = PrefStore::OpenInMemory();
  // The list mixes the three value types and the awkward contents: an empty key, quotes and SQL
  // fragments that must stay plain data, and a string with a zero byte in the middle. That string
  // is built with its length, since without it the text would end after "a".
  const std::vector<PrefEntry> entries = {
      {"", std::string("empty key")},
      {"IntMax", std::numeric_limits<std::int32_t>::max()},
      {"IntMin", std::numeric_limits<std::int32_t>::min()},
      {"Tiny", std::numeric_limits<float>::denorm_min()},
      {"Third", 1.0f / 3.0f},
      {"Inf", -std::numeric_limits<float>::infinity()},
      {"Quote'; DROP TABLE prefs; --", std::string("x'); DELETE FROM prefs; --")},
      {"Unicode \xc3\xa9\xe2\x82\xac", std::string("line\nbreak \xf0\x9f\x8e\xb2")},
      {"Embedded", std::string("a\0b", 3)},
  };
  // The value holds exactly one of the three types, so just one of these lines acts for each
  // entry.
  for (const PrefEntry& e : entries) {
    if (const auto* i = std::get_if<std::int32_t>(&e.value)) store->SetInt(e.key, *i);
    if (const auto* f = std::get_if<float>(&e.value)) store->SetFloat(e.key, *f);
    if (const auto* s = std::get_if<std::string>(&e.value)) store->SetString(e.key, *s);
  }
  std::vector<PrefEntry> sorted = entries;
  // std::string compares characters as unsigned bytes, which is the order All() must return. Keys
  // with bytes above 0x7F therefore sort after the ASCII ones.
  std::sort(sorted.begin(), sorted.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
  EXPECT_EQ(store->All(), sorted);

  // NaN is set after the comparison above because it is unequal even to itself and would make the
  // lists differ. The default of 1.0 separates a stored NaN from one that was lost and read as
  // absent.
  store->SetFloat("NaN", std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(std::isnan(store->GetFloat("NaN", 1.0f)));
}

TEST(PrefStoreTest, KeysAreCaseSensitiveAndSortByBytes) {
  auto store = PrefStore::OpenInMemory();
  store->SetInt("day", 1);
  store->SetInt("Day", 2);
  store->SetInt("DAY", 3);
  store->SetInt("b", 4);
  EXPECT_EQ(store->GetInt("Day"), 2);
  EXPECT_EQ(store->GetInt("day"), 1);
  std::vector<std::string> keys;
  for (const PrefEntry& e : store->All()) keys.push_back(e.key);
  // Capitals have lower byte values than small letters, so "DAY" and "Day" come before "b". An
  // order that ignored case would put "b" first.
  EXPECT_EQ(keys, (std::vector<std::string>{"DAY", "Day", "b", "day"}));
}

TEST(PrefStoreTest, ASetOfAnotherTypeReplacesTheValue) {
  auto store = PrefStore::OpenInMemory();
  store->SetString("k", "text");
  store->SetInt("k", 3);
  EXPECT_EQ(store->GetInt("k"), 3);
  // The getters do not convert. The key holds the int 3, yet asking for a string gives the default
  // and not "3", the same as for an absent key.
  EXPECT_EQ(store->GetString("k", "default"), "default");
  EXPECT_EQ(store->GetFloat("k", -1.0f), -1.0f);
  store->SetFloat("k", 2.0f);
  EXPECT_EQ(store->GetInt("k", 7), 7);
  EXPECT_EQ(store->GetFloat("k"), 2.0f);
  // One entry is left after three writes, so a change of type replaces the old value and does not
  // leave it beside the new one.
  EXPECT_EQ(store->All(), (std::vector<PrefEntry>{{"k", 2.0f}}));
}

TEST(PrefStoreTest, DeleteKeyAndDeleteAll) {
  auto store = PrefStore::OpenInMemory();
  store->SetInt("a", 1);
  store->SetString("b", "x");
  store->SetFloat("c", 0.5f);
  store->DeleteKey("a");
  // Deleting a key that does not exist is allowed and changes nothing.
  store->DeleteKey("never set");
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_EQ(store->GetInt("a", 9), 9);
  EXPECT_TRUE(store->HasKey("b"));
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_TRUE(store->All().empty());
  store->SetInt("a", 5);
  EXPECT_EQ(store->GetInt("a"), 5);
}

TEST(PrefStoreTest, ValuesPersistAcrossReopening) {
  ScratchFolder folder;
  {
    // The block ends the life of this store, so the file is closed before it is opened again
    // below.
    auto store = PrefStore::Open(folder.Path());
    store->SetInt("LevelNumber", 12);
    store->SetString("LeaderboardPlayerName", "Ada");
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
  }
  auto store = PrefStore::Open(folder.Path());
  EXPECT_EQ(store->GetInt("LevelNumber"), 12);
  EXPECT_EQ(store->GetString("LeaderboardPlayerName"), "Ada");
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "prefs.sqlite"));
}

TEST(PrefStoreTest, AWriteSurvivesAKillRightAfterIt) {
  ScratchFolder folder;
  // The parent has not opened the store yet. That order matters, because an SQLite connection must
  // not be carried across a fork.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Never returns into the test framework: the store is neither closed nor checkpointed.
    auto store = PrefStore::Open(folder.Path());
    store->SetInt("MainLevelNumber", 41);
    store->SetString("TMPLevelText", "Level7");
    // SIGKILL cannot be caught, so no destructor or exit handler gets to finish a write. What the
    // parent finds later was handed to the system before each set returned.
    raise(SIGKILL);
    // Reached only if the signal could not be raised. The child then exits normally, and the
    // WIFSIGNALED check below reports code 3.
    _exit(3);
  }
  int status = 0;
  // Waiting for the child first means that it is gone, and its file locks with it, before the
  // parent opens the same folder.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

  auto store = PrefStore::Open(folder.Path());
  EXPECT_EQ(store->GetInt("MainLevelNumber"), 41);
  EXPECT_EQ(store->GetString("TMPLevelText"), "Level7");
}

// The counters of one level end: the batch under test writes them together.
void WriteLevelEnd(PrefStore& store, int n) {
  store.SetInt("LevelNumber", n);
  store.SetInt("MainLevelNumber", n);
  store.SetInt("BonusLevelNumber", n);
  store.SetInt("lastLoopScene", 0);
}

TEST(PrefStoreTest, ABatchIsOnDiskWholeOrNotAtAllAfterAKill) {
  struct Case {
    const char* label;
    bool killInside;  // before the batch commits, else right after it returns
    int expected;
  };
  for (const Case& c : {Case{"killed inside the batch", true, 520}, Case{"killed after it", false, 521}}) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    // The store is a temporary that is destroyed at the end of this statement, so the file is
    // closed with 520 in place before the child starts.
    WriteLevelEnd(*PrefStore::Open(folder.Path()), 520);
    const int status = store_test::RunInChild(false, [&] {
      auto store = PrefStore::Open(folder.Path());
      store->Batch([&] {
        store->SetInt("LevelNumber", 521);
        store->SetInt("MainLevelNumber", 521);
        // Two of the four values have been set at this point. A batch that leaked its writes would
        // leave 521, 521 and 520 in the three keys checked below, where 520 is expected in all of
        // them.
        if (c.killInside) raise(SIGKILL);
        store->SetInt("BonusLevelNumber", 521);
        store->SetInt("lastLoopScene", 0);
      });
      // The second case gets here with the batch complete, and the kill shows that it was durable
      // as soon as Batch returned, without closing the store.
      raise(SIGKILL);
      return 3;
    });
    EXPECT_EQ(status, -1) << "the child was not killed";
    auto store = PrefStore::Open(folder.Path());
    for (const char* key : {"LevelNumber", "MainLevelNumber", "BonusLevelNumber"}) {
      EXPECT_EQ(store->GetInt(key), c.expected) << key;
    }
  }
}

TEST(PrefStoreTest, AnExceptionInsideABatchUndoesItsWrites) {
  auto store = PrefStore::OpenInMemory();
  WriteLevelEnd(*store, 4);
  EXPECT_THROW(store->Batch([&] {
    store->SetInt("LevelNumber", 5);
    // The inner batch ends normally before the exception is thrown, yet its delete must be undone
    // too. A nested batch must therefore not commit on its own when it returns.
    store->Batch([&] { store->DeleteKey("MainLevelNumber"); });  // joins the outer batch
    throw std::runtime_error("the level end stopped half way");
  }),
               std::runtime_error);
  EXPECT_EQ(store->GetInt("LevelNumber"), 4);
  EXPECT_EQ(store->GetInt("MainLevelNumber"), 4);
  // A further batch after the failed one shows that the store is not left inside the old
  // transaction.
  store->Batch([&] { WriteLevelEnd(*store, 5); });
  EXPECT_EQ(store->GetInt("MainLevelNumber"), 5);
}

// Replaces the database file (after creating a real one with a few values) by something unusable.
struct BrokenCase {
  const char* label;
  std::function<void(const std::filesystem::path& db)> breakIt;
};

void OverwriteAt(const std::filesystem::path& p, std::streamoff offset, const std::string& bytes) {
  // Opening for both reading and writing keeps the existing contents; writing alone would empty
  // the file. The file has to exist already.
  std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(offset);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(PrefStoreTest, AnUnusableDatabaseIsKeptAsideAndAFreshStoreStarted) {
  const std::vector<BrokenCase> cases = {
      {"garbage text",
       [](const std::filesystem::path& db) { std::ofstream(db, std::ios::binary) << std::string(5000, 'g'); }},
      {"damaged header", [](const std::filesystem::path& db) { OverwriteAt(db, 0, "NOT SQLITE AT ALL"); }},
      {"damaged table page", [](const std::filesystem::path& db) { OverwriteAt(db, 4096, std::string(4096, '\xA5')); }},
      {"table of another shape",
       [](const std::filesystem::path& db) {
         // With the old file gone, SQLite creates a sound database whose table has the right name
         // but other columns. The file itself is intact here, so the store must notice the wrong
         // shape and not just damaged bytes.
         std::filesystem::remove(db);
         sqlite3* raw = nullptr;
         ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
         EXPECT_EQ(sqlite3_exec(raw, "CREATE TABLE prefs(name TEXT); INSERT INTO prefs VALUES('a');", nullptr, nullptr,
                                nullptr),
                   SQLITE_OK);
         sqlite3_close(raw);
       }},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    const auto db = folder.Path() / "prefs.sqlite";
    {
      auto store = PrefStore::Open(folder.Path());
      // This puts over 20,000 bytes of values in the file, so the case that overwrites bytes 4096
      // to 8191 hits real content and does not just extend a small file.
      for (int i = 0; i < 200; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
    }
    c.breakIt(db);
    // Taken after the damage and before the store is opened, so the kept file can be compared with
    // exactly what the store found.
    const std::string brokenBytes = ReadFile(db);

    testsupport::LogCapture log;
    auto store = PrefStore::Open(folder.Path());
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_THAT(log.errors()[0], HasSubstr("prefs.sqlite.broken-1"));
    // Comparing inside EXPECT_TRUE keeps a failure short; EXPECT_EQ would print both files in
    // full.
    EXPECT_TRUE(ReadFile(folder.Path() / "prefs.sqlite.broken-1") == brokenBytes) << "kept file differs";
    EXPECT_TRUE(store->All().empty());
    store->SetInt("Day", 3);
    store.reset();
    EXPECT_EQ(PrefStore::Open(folder.Path())->GetInt("Day"), 3);
    // The count is still one after another opening, so the fresh store was sound and was not set
    // aside in its turn.
    EXPECT_EQ(log.errors().size(), 1u);
  }
}

TEST(PrefStoreTest, EarlierBrokenFilesAreNeverOverwritten) {
  ScratchFolder folder;
  folder.Write("prefs.sqlite.broken-1", "first");
  // There is no broken-2 itself, just a log with that name, but the number still counts as taken.
  // A database moved there would end up beside a log that belongs to another file.
  folder.Write("prefs.sqlite.broken-2-wal", "orphan log");
  folder.Write("prefs.sqlite", std::string(3000, 'x'));
  // The log has to move along with its database. Left behind, it would lie next to the new
  // prefs.sqlite, to which it does not belong.
  folder.Write("prefs.sqlite-wal", "stale log");
  testsupport::LogCapture log;
  auto store = PrefStore::Open(folder.Path());
  EXPECT_EQ(ReadFile(folder.Path() / "prefs.sqlite.broken-1"), "first");
  EXPECT_EQ(ReadFile(folder.Path() / "prefs.sqlite.broken-2-wal"), "orphan log");
  EXPECT_EQ(ReadFile(folder.Path() / "prefs.sqlite.broken-3"), std::string(3000, 'x'));
  EXPECT_EQ(ReadFile(folder.Path() / "prefs.sqlite.broken-3-wal"), "stale log");
  EXPECT_TRUE(log.HasError("prefs.sqlite.broken-3"));
  store->SetInt("a", 1);
  EXPECT_EQ(store->GetInt("a"), 1);
}

TEST(PrefStoreTest, AFolderThatCannotBeMadeIsAnError) {
  ScratchFolder folder;
  const auto file = folder.Write("plain-file", "x");
  // A plain file stands where a parent folder is needed, so the path cannot be created. Unlike a
  // damaged database, which is replaced with a fresh one, this is reported to the caller.
  EXPECT_THROW(PrefStore::Open(file / "prefs"), std::runtime_error);
}

}  // namespace
}  // namespace engine
