// Data folder: location, plain file operations, atomic replacement, refused names, keeping broken files aside.
#include "engine/store/data_folder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/store/scratch_folder.hpp"

namespace engine {
namespace {

using store_test::EnvGuard;
using store_test::ScratchFolder;
using ::testing::HasSubstr;

// Directory iteration has no defined order, so the names are sorted before tests compare them with
// a literal list. Entries of every kind are listed, dot files included, so a leftover temporary
// makes such a comparison fail.
std::vector<std::string> Listing(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DataFolderTest, TheFolderIsCreatedAndHasNoTrailingSeparator) {
  ScratchFolder scratch;
  // Neither "a" nor "b" exists yet, so the constructor has to create the parent as well. The slash
  // after "b" matters because std::filesystem treats "a/b/" and "a/b" as different paths.
  const DataFolder data(scratch.Path() / "a" / "b/");
  EXPECT_EQ(data.Path(), scratch.Path() / "a" / "b");
  EXPECT_NE(data.Path().string().back(), '/');
  EXPECT_TRUE(std::filesystem::is_directory(data.Path()));
  EXPECT_EQ(data.PathOf("dailyInfo.json").string(), data.Path().string() + "/dailyInfo.json");

  // A regular file already holds the name, so no folder can be made there and the constructor
  // throws.
  scratch.Write("file", "x");
  EXPECT_THROW(DataFolder(scratch.Path() / "file"), std::runtime_error);
}

TEST(DataFolderTest, FromEnvironmentUsesTheVariableElseTheUserPrefPath) {
  ScratchFolder scratch;
  {
    // The path behind c_str() is a temporary that dies at the end of this statement. That is long
    // enough, because setenv copies the value.
    EnvGuard dir("GRIDLIGHT_DATA_DIR", (scratch.Path() / "chosen").c_str());
    EXPECT_EQ(DataFolder::FromEnvironment().Path(), scratch.Path() / "chosen");
    EXPECT_TRUE(std::filesystem::is_directory(scratch.Path() / "chosen"));
  }
  EnvGuard dir("GRIDLIGHT_DATA_DIR", "");
  // Pointing XDG_DATA_HOME at the scratch folder keeps the fallback, which creates folders, out of
  // the real home of whoever runs the tests.
  EnvGuard xdg("XDG_DATA_HOME", scratch.Path().c_str());
  EXPECT_EQ(DataFolder::FromEnvironment().Path(), scratch.Path() / "gridlight" / "gridlight");
}

TEST(DataFolderTest, FilesAreWrittenReadAndDeleted) {
  ScratchFolder scratch;
  const DataFolder data(scratch.Path());
  // A missing file is an ordinary answer, not an error: Exists and Delete return false and Read
  // returns nullopt.
  EXPECT_FALSE(data.Exists("dailyInfo.json"));
  EXPECT_EQ(data.Read("dailyInfo.json"), std::nullopt);
  EXPECT_FALSE(data.Delete("dailyInfo.json"));

  const std::string big(100000, 'L');
  data.WriteAtomic("dailyInfo.json", big);
  EXPECT_EQ(data.Read("dailyInfo.json"), big);
  // The length is given because a plain C string would end at the NUL: 17 bytes of JSON, the NUL
  // and 0xff make 19. Writing them over 100000 bytes also shows that no tail of the longer content
  // survives.
  const std::string binary("{\"PlayedDay\":[5]}\0\xff", 19);
  data.WriteAtomic("dailyInfo.json", binary);
  EXPECT_TRUE(data.Exists("dailyInfo.json"));
  EXPECT_EQ(data.Read("dailyInfo.json"), binary);
  data.WriteAtomic("empty", "");
  EXPECT_EQ(data.Read("empty"), "");
  EXPECT_EQ(Listing(scratch.Path()), (std::vector<std::string>{"dailyInfo.json", "empty"}));  // no temporaries

  EXPECT_TRUE(data.Delete("dailyInfo.json"));
  EXPECT_FALSE(data.Exists("dailyInfo.json"));
}

TEST(DataFolderTest, ChangesKeptInMemoryAreReadBackAndLeaveTheFolderAsItWas) {
  ScratchFolder scratch;
  scratch.Write("dailyInfo.json", "on disk");
  scratch.Write("analytics.jsonl", "one\n");
  // In the ordinary mode Read moves a FIFO aside and returns nullopt. Here it must throw instead,
  // and the FIFO must still be in the final listing.
  ASSERT_EQ(mkfifo((scratch.Path() / "fifo").c_str(), 0600), 0);
  DataFolder data(scratch.Path());
  data.KeepChangesInMemory();
  const DataFolder copy = data;  // what the session's services hold
  EXPECT_EQ(copy.Read("dailyInfo.json"), "on disk");
  copy.WriteAtomic("dailyInfo.json", "in memory");
  copy.WriteAtomic("new.json", "new");
  // Delete returns true for a file that exists only on disk. The deletion is merely remembered: it
  // hides the file from Exists and Read while the file itself stays.
  EXPECT_TRUE(copy.Delete("analytics.jsonl"));
  // The write went through `copy` and is read through `data`, so both objects share one set of
  // in-memory changes, and those win over the disk.
  EXPECT_EQ(data.Read("dailyInfo.json"), "in memory");
  EXPECT_EQ(data.Read("new.json"), "new");
  EXPECT_TRUE(data.Exists("new.json"));
  EXPECT_FALSE(data.Exists("analytics.jsonl"));
  EXPECT_EQ(data.Read("analytics.jsonl"), std::nullopt);
  // Nothing is moved aside: the folder is another session's to tidy.
  EXPECT_THROW(data.Read("fifo"), std::runtime_error);
  EXPECT_EQ(store_test::ReadFile(scratch.Path() / "dailyInfo.json"), "on disk");
  EXPECT_EQ(store_test::ReadFile(scratch.Path() / "analytics.jsonl"), "one\n");
  EXPECT_EQ(Listing(scratch.Path()), (std::vector<std::string>{"analytics.jsonl", "dailyInfo.json", "fifo"}));
}

TEST(DataFolderTest, FailuresThrowWithThePathAndLeaveNoTemporary) {
  ScratchFolder scratch;
  const DataFolder data(scratch.Path());
  const std::string tooLong(300, 'n');  // longer than a file name may be
  // A try block is used instead of EXPECT_THROW because the message is checked too: it must name
  // the folder.
  try {
    data.WriteAtomic(tooLong, "content");
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), HasSubstr(scratch.Path().string()));
  }
  EXPECT_TRUE(Listing(scratch.Path()).empty());
  // A name the system cannot even look up is a failure, not an absent file, so Read throws rather
  // than returning nullopt and Delete throws rather than returning false.
  EXPECT_THROW(data.Read(tooLong), std::runtime_error);
  EXPECT_THROW(data.Append(tooLong, "x"), std::runtime_error);
  EXPECT_THROW(data.Delete(tooLong), std::runtime_error);
}

// Each operation meets something unusable at its name and must still succeed: the entry is moved
// to ".broken-1" with one logged error, then Read reports no file while WriteAtomic and Append
// start a new one.
TEST(DataFolderTest, OnlyRegularFilesOfAtMostTheCapAreReadOrWritten) {
  struct Case {
    const char* label;
    std::function<void(const std::filesystem::path&)> make;
    const char* reported;
  };
  const Case cases[] = {
      {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, "is a FIFO"},
      {"a link to /dev/full", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/full", p); },
       "is a device"},
      {"a file over the cap", [](const std::filesystem::path& p) { std::ofstream(p) << std::string(2000, '['); },
       "larger than 1000 bytes"},
  };
  using Operation = std::function<void(const DataFolder&)>;
  const std::pair<const char*, Operation> operations[] = {
      {"read", [](const DataFolder& d) { EXPECT_EQ(d.Read("dailyInfo.json", 1000), std::nullopt); }},
      {"write", [](const DataFolder& d) { d.WriteAtomic("dailyInfo.json", "{}"); }},
      {"append", [](const DataFolder& d) { d.Append("dailyInfo.json", "{}"); }},
  };
  for (const Case& c : cases) {
    for (const auto& [opName, operation] : operations) {
      // Only the read passes a cap of 1000 here, which the 2000-byte file exceeds; the two writing
      // calls name no such limit. Three entries times three operations, less these two, leaves
      // seven runs.
      if (std::string_view(c.label) == "a file over the cap" && std::string_view(opName) != "read") continue;
      SCOPED_TRACE(std::string(c.label) + ", " + opName);
      ScratchFolder scratch;
      const DataFolder data(scratch.Path());
      c.make(data.PathOf("dailyInfo.json"));
      // A FIFO opened the ordinary way waits for its other end: a hang fails through the alarm.
      const int status = store_test::RunInChild(false, [&] {
        // SIGALRM kills a child that hangs for 20 seconds. RunInChild returns -1 for a child that
        // did not exit by itself, so the status check below fails.
        alarm(20);
        testsupport::LogCapture log;
        operation(data);
        const bool reported =
            log.errors().size() == 1 && log.HasError(c.reported) && log.HasError("dailyInfo.json.broken-1");
        // Failures recorded by EXPECT in the child live in its own copy of memory and vanish with
        // it, so they are turned into exit status 1 for the parent.
        return reported && !::testing::Test::HasFailure() ? 0 : 1;
      });
      EXPECT_EQ(status, 0);
      // symlink_status looks at the entry itself, so the moved link is checked rather than the
      // device it points to.
      EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(data.PathOf("dailyInfo.json.broken-1"))));
      if (std::string_view(opName) != "read") {
        EXPECT_EQ(data.Read("dailyInfo.json"), "{}");
      }
    }
  }
}

TEST(DataFolderTest, AFolderAtANameStaysAndTheOperationFails) {
  ScratchFolder scratch;
  const DataFolder data(scratch.Path());
  // Write creates parent folders, which makes "dailyInfo.json" itself a folder. Unlike a FIFO or
  // device it is not moved aside, and its contents must survive all three failed calls.
  scratch.Write("dailyInfo.json/inside", "someone's");
  EXPECT_THROW(data.Read("dailyInfo.json"), std::runtime_error);
  EXPECT_THROW(data.WriteAtomic("dailyInfo.json", "{}"), std::runtime_error);
  EXPECT_THROW(data.Append("dailyInfo.json", "{}"), std::runtime_error);
  EXPECT_EQ(store_test::ReadFile(scratch.Path() / "dailyInfo.json/inside"), "someone's");
  EXPECT_EQ(Listing(scratch.Path()), std::vector<std::string>{"dailyInfo.json"});
}

TEST(DataFolderTest, AFifoAtTheTemporaryNameIsNeverOpened) {
  ScratchFolder scratch;
  const DataFolder data(scratch.Path());
  // Opening this FIFO for writing could block until a reader came, hence the child with an alarm.
  // The final listing shows that WriteAtomic got rid of it and left no temporary of its own.
  ASSERT_EQ(mkfifo((scratch.Path() / ".dailyInfo.json.tmp").c_str(), 0644), 0);
  EXPECT_EQ(store_test::RunInChild(false,
                                   [&] {
                                     alarm(20);
                                     data.WriteAtomic("dailyInfo.json", "{}");
                                     return 0;
                                   }),
            0);
  EXPECT_EQ(data.Read("dailyInfo.json"), "{}");
  EXPECT_EQ(Listing(scratch.Path()), std::vector<std::string>{"dailyInfo.json"});
}

TEST(DataFolderTest, NamesWithSeparatorsOrParentsAreRefused) {
  ScratchFolder scratch;
  // The data folder sits one level down, so that a file written through "../prefs.sqlite" would
  // land in the scratch folder and show up in the listing below.
  const DataFolder data(scratch.Path() / "data");
  // Backslash and colon are refused although Linux allows them in names. The last entry has an
  // embedded NUL, at which a C-string path would end and so name the file "a" instead.
  const std::vector<std::string> bad = {"",       ".",    "..",     "../prefs.sqlite",     "sub/file",
                                        "/etc/x", "a\\b", "c:file", std::string("a\0b", 3)};
  for (const std::string& name : bad) {
    SCOPED_TRACE(name);
    EXPECT_THROW(data.Exists(name), InvalidDataFileName);
    EXPECT_THROW(data.Read(name), InvalidDataFileName);
    EXPECT_THROW(data.WriteAtomic(name, "x"), InvalidDataFileName);
    EXPECT_THROW(data.Delete(name), InvalidDataFileName);
    EXPECT_THROW(data.KeepAside(name), InvalidDataFileName);
  }
  EXPECT_EQ(Listing(scratch.Path()), std::vector<std::string>{"data"});
  // Only the exact names "." and ".." are special; dots within a longer name are accepted.
  EXPECT_NO_THROW(data.WriteAtomic("..dots..", "fine"));
}

TEST(DataFolderTest, KeepAsideTakesTheFirstFreeNumberAndNeverOverwrites) {
  ScratchFolder scratch;
  const DataFolder data(scratch.Path());
  data.WriteAtomic("dailyInfo.json", "broken one");
  EXPECT_EQ(data.KeepAside("dailyInfo.json"), "dailyInfo.json.broken-1");
  // With number 1 used by the first call and number 2 occupied here, the next KeepAside has to
  // skip both and take 3.
  data.WriteAtomic("dailyInfo.json.broken-2", "someone else's");
  data.WriteAtomic("dailyInfo.json", "broken two");
  EXPECT_EQ(data.KeepAside("dailyInfo.json"), "dailyInfo.json.broken-3");
  EXPECT_FALSE(data.Exists("dailyInfo.json"));
  EXPECT_EQ(data.Read("dailyInfo.json.broken-1"), "broken one");
  EXPECT_EQ(data.Read("dailyInfo.json.broken-2"), "someone else's");
  EXPECT_EQ(data.Read("dailyInfo.json.broken-3"), "broken two");
  // KeepAside moves the file rather than copying it, so after the second call nothing is left
  // under the name and another call throws.
  EXPECT_THROW(data.KeepAside("dailyInfo.json"), std::runtime_error);
}

}  // namespace
}  // namespace engine
