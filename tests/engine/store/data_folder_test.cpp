// Data folder: location, plain file operations, atomic replacement, refused names, keeping broken files aside.
#include "engine/store/data_folder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/store/scratch_folder.hpp"

namespace engine {
namespace {

using store_test::EnvGuard;
using store_test::ScratchFolder;
using ::testing::HasSubstr;

std::vector<std::string> Listing(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DataFolderTest, TheFolderIsCreatedAndHasNoTrailingSeparator) {
  ScratchFolder scratch;
  const DataFolder data(scratch.Path() / "a" / "b/");
  EXPECT_EQ(data.Path(), scratch.Path() / "a" / "b");
  EXPECT_NE(data.Path().string().back(), '/');
  EXPECT_TRUE(std::filesystem::is_directory(data.Path()));
  EXPECT_EQ(data.PathOf("dailyInfo.json").string(), data.Path().string() + "/dailyInfo.json");

  scratch.Write("file", "x");
  EXPECT_THROW(DataFolder(scratch.Path() / "file"), std::runtime_error);
}

TEST(DataFolderTest, FromEnvironmentUsesTheVariableElseTheUserPrefPath) {
  ScratchFolder scratch;
  {
    EnvGuard dir("GRIDLIGHT_DATA_DIR", (scratch.Path() / "chosen").c_str());
    EXPECT_EQ(DataFolder::FromEnvironment().Path(), scratch.Path() / "chosen");
    EXPECT_TRUE(std::filesystem::is_directory(scratch.Path() / "chosen"));
  }
  EnvGuard dir("GRIDLIGHT_DATA_DIR", "");
  EnvGuard xdg("XDG_DATA_HOME", scratch.Path().c_str());
  EXPECT_EQ(DataFolder::FromEnvironment().Path(), scratch.Path() / "gridlight" / "gridlight");
}

TEST(DataFolderTest, FilesAreWrittenReadAndDeleted) {
  ScratchFolder scratch;
  const DataFolder data(scratch.Path());
  EXPECT_FALSE(data.Exists("dailyInfo.json"));
  EXPECT_EQ(data.Read("dailyInfo.json"), std::nullopt);
  EXPECT_FALSE(data.Delete("dailyInfo.json"));

  const std::string big(100000, 'L');
  data.WriteAtomic("dailyInfo.json", big);
  EXPECT_EQ(data.Read("dailyInfo.json"), big);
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

TEST(DataFolderTest, FailuresThrowWithThePathAndLeaveNoTemporary) {
  ScratchFolder scratch;
  const DataFolder data(scratch.Path());
  scratch.Write("taken/inside", "x");
  try {
    data.WriteAtomic("taken", "content");
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), HasSubstr((scratch.Path() / "taken").string()));
  }
  EXPECT_EQ(Listing(scratch.Path()), std::vector<std::string>{"taken"});
  EXPECT_THROW(data.Read("taken"), std::runtime_error);
  EXPECT_THROW(data.Delete("taken"), std::runtime_error);
}

TEST(DataFolderTest, NamesWithSeparatorsOrParentsAreRefused) {
  ScratchFolder scratch;
  const DataFolder data(scratch.Path() / "data");
  const std::vector<std::string> bad = {"",         ".",   "..",     "../prefs.sqlite", "sub/file",
                                        "/etc/x",   "a\\b", "c:file", std::string("a\0b", 3)};
  for (const std::string& name : bad) {
    SCOPED_TRACE(name);
    EXPECT_THROW(data.Exists(name), InvalidDataFileName);
    EXPECT_THROW(data.Read(name), InvalidDataFileName);
    EXPECT_THROW(data.WriteAtomic(name, "x"), InvalidDataFileName);
    EXPECT_THROW(data.Delete(name), InvalidDataFileName);
    EXPECT_THROW(data.KeepAside(name), InvalidDataFileName);
  }
  EXPECT_EQ(Listing(scratch.Path()), std::vector<std::string>{"data"});
  EXPECT_NO_THROW(data.WriteAtomic("..dots..", "fine"));
}

TEST(DataFolderTest, KeepAsideTakesTheFirstFreeNumberAndNeverOverwrites) {
  ScratchFolder scratch;
  const DataFolder data(scratch.Path());
  data.WriteAtomic("dailyInfo.json", "broken one");
  EXPECT_EQ(data.KeepAside("dailyInfo.json"), "dailyInfo.json.broken-1");
  data.WriteAtomic("dailyInfo.json.broken-2", "someone else's");
  data.WriteAtomic("dailyInfo.json", "broken two");
  EXPECT_EQ(data.KeepAside("dailyInfo.json"), "dailyInfo.json.broken-3");
  EXPECT_FALSE(data.Exists("dailyInfo.json"));
  EXPECT_EQ(data.Read("dailyInfo.json.broken-1"), "broken one");
  EXPECT_EQ(data.Read("dailyInfo.json.broken-2"), "someone else's");
  EXPECT_EQ(data.Read("dailyInfo.json.broken-3"), "broken two");
  EXPECT_THROW(data.KeepAside("dailyInfo.json"), std::runtime_error);
}

}  // namespace
}  // namespace engine
