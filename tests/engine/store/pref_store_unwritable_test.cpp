// A preference store that cannot be written: reported once, values kept in memory, the database left
// where it is; and files at its place that are not regular files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "engine/store/pref_store.hpp"
#include "tests/engine/store/scratch_folder.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using store_test::ReadFile;
using store_test::RunInChild;
using store_test::ScratchFolder;
using ::testing::HasSubstr;

// The store is a local, so this handle is released on return. The two values feed the later
// checks: the number 7 is what a case expects to read back, and the player name is the key that
// UseTheStore deletes.
void MakeStore(const fs::path& folder) {
  auto store = PrefStore::Open(folder);
  store->SetInt("LevelNumber", 7);
  store->SetString("LeaderboardPlayerName", "Ada");
}

// Leaves prefs.sqlite-wal and -shm behind, as a kill does.
void MakeStoreKilledAfterAWrite(const fs::path& folder) {
  // The child dies by a signal, so RunInChild returns -1 here and the result is ignored on
  // purpose. The caller checks for the -wal file instead.
  RunInChild(false, [&] {
    auto store = PrefStore::Open(folder);
    // Opens and releases a second handle while the outer one stays open. SQLite removes the -wal
    // file when the last connection closes, so the outer handle is what keeps it there.
    MakeStore(folder);
    store->SetInt("LevelNumber", 7);
    // SIGKILL cannot be caught, so no destructor runs and nothing tidies up the -wal and -shm
    // files. The return below it only gives the lambda its int type.
    raise(SIGKILL);
    return 0;
  });
}

// Only root can give a file away, so this does nothing for an ordinary user. A failed assertion
// leaves this function but not its caller.
void Own(const fs::path& p, uid_t user) {
  if (geteuid() == 0) {
    ASSERT_EQ(chown(p.c_str(), user, user), 0) << p;
  }
}

struct Case {
  const char* label;
  // True where file permissions are the obstacle, which root would ignore. False where a folder
  // stands in the place of a file, which stops root as well.
  bool asOtherUser;
  std::function<void(const fs::path& folder)> prepare;
  int levelNumber;  // what can still be read
};

// Checks run in the child; each failed check sets a bit of the exit status.
int UseTheStore(const fs::path& folder, int levelNumber) {
  // Failures of gtest checks in a forked child never reach the parent, so they travel as bits: a
  // status of 5 means that the checks for 1 and 4 failed.
  int failed = 0;
  testsupport::LogCapture log;
  auto store = PrefStore::Open(folder);
  if (store->GetInt("LevelNumber") != levelNumber) failed |= 1;
  // Found at the open or at the first write, depending on what SQLite can tell at the open.
  store->SetInt("LevelNumber", 8);
  if (store->writable() || store->problem().empty()) failed |= 2;
  store->Batch([&] {
    store->SetInt("MainLevelNumber", 8);
    store->SetString("TMPLevelText", "Level9");
  });
  store->DeleteKey("LeaderboardPlayerName");
  if (store->GetInt("LevelNumber") != 8 || store->GetInt("MainLevelNumber") != 8 ||
      store->GetString("TMPLevelText") != "Level9" || store->HasKey("LeaderboardPlayerName"))
    failed |= 4;
  // Several writes have been refused by now, yet exactly one error may be logged, with the same
  // text that problem() returns.
  if (log.errors().size() != 1 || log.errors()[0] != store->problem()) failed |= 8;
  if (failed != 0) {
    std::cerr << "failed checks " << failed << "; errors:";
    for (const auto& e : log.errors()) std::cerr << "\n  " << e;
    std::cerr << "\n";
  }
  return failed;
}

TEST(PrefStoreUnwritableTest, ItIsReportedOnceAndKeepsValuesInMemoryLeavingTheDatabaseAlone) {
  const Case cases[] = {
      {"read-only database in a read-only folder", true,
       [](const fs::path& folder) {
         MakeStore(folder);
         fs::permissions(folder / "prefs.sqlite",
                         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       7},
      {"read-only folder without a database", true, [](const fs::path&) {}, 0},
      {"another user's -wal and -shm", true,
       [](const fs::path& folder) {
         MakeStoreKilledAfterAWrite(folder);
         ASSERT_TRUE(fs::exists(folder / "prefs.sqlite-wal"));
         // Only the folder and the database change hands. Under root, the -wal and -shm files stay
         // with root while the child runs as the new owner of the folder.
         Own(folder, store_test::kOtherUser);
         Own(folder / "prefs.sqlite", store_test::kOtherUser);
       },
       7},
      {"a folder named prefs.sqlite-wal", false,
       [](const fs::path& folder) {
         MakeStore(folder);
         fs::create_directory(folder / "prefs.sqlite-wal");
       },
       7},
      {"a folder named prefs.sqlite", false,
       [](const fs::path& folder) { fs::create_directory(folder / "prefs.sqlite"); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder scratch;
    const fs::path folder = scratch.Path() / "data";
    fs::create_directory(folder);
    // The execute bit lets the other user pass through to the data folder without being able to
    // list this one.
    fs::permissions(scratch.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    c.prepare(folder);
    // An ordinary user cannot switch accounts, so the folder loses its own write bit instead.
    // Under root the mode is 0755, and the child is held back by not being the owner of the folder
    // or of the files in it.
    if (geteuid() != 0 && c.asOtherUser) {
      fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    } else {
      fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    }
    // The fixed text stands for a missing database as well as for a folder, so the comparison
    // after the run also notices a file that was newly created.
    auto contentOf = [](const fs::path& db) { return fs::is_regular_file(db) ? ReadFile(db) : "(not a file)"; };
    const std::string before = contentOf(folder / "prefs.sqlite");

    EXPECT_EQ(RunInChild(c.asOtherUser, [&] { return UseTheStore(folder, c.levelNumber); }), 0);

    // Restores write access, without which the entries of the folder could not be deleted
    // afterwards.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(contentOf(folder / "prefs.sqlite"), before) << "the database was changed";
    EXPECT_FALSE(fs::exists(folder / "prefs.sqlite.broken-1")) << "a healthy database was kept aside";
  }
}

TEST(PrefStoreUnwritableTest, WhatIsNotARegularFileIsKeptAsideWithoutWaitingOnIt) {
  struct Special {
    const char* label;
    std::function<void(const fs::path& db)> make;
  };
  const Special cases[] = {
      {"a FIFO", [](const fs::path& db) { ASSERT_EQ(mkfifo(db.c_str(), 0644), 0); }},
      {"a link to a device", [](const fs::path& db) { fs::create_symlink("/dev/full", db); }},
  };
  for (const Special& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    c.make(folder.Path() / "prefs.sqlite");
    // Opening a FIFO for reading waits for a writer: a hang fails the test through the alarm.
    const int status = RunInChild(false, [&] {
      // The default action of SIGALRM ends the process, so a hang becomes a status of -1 after 20
      // seconds.
      alarm(20);
      testsupport::LogCapture log;
      auto store = PrefStore::Open(folder.Path());
      store->SetInt("Day", 2);
      // Unlike in the test above, the store must end up writable: the odd file is moved aside, and
      // the single error names its new place.
      return store->writable() && log.errors().size() == 1 && log.HasError("prefs.sqlite.broken-1") ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    // symlink_status looks at the entry itself, so the link is found without following it to the
    // device.
    EXPECT_TRUE(fs::exists(fs::symlink_status(folder.Path() / "prefs.sqlite.broken-1")));
    // A second open, in the parent, shows that the value reached the disk and not just the memory
    // of the child.
    EXPECT_EQ(PrefStore::Open(folder.Path())->GetInt("Day"), 2);
  }
}

}  // namespace
}  // namespace engine
