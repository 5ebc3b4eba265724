// Resource folder: extension order, search roots, binary assets, refused names, the default root.
#include "engine/store/resource_folder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/engine/store/scratch_folder.hpp"

namespace engine {
namespace {

using store_test::EnvGuard;
using store_test::ScratchFolder;
using ::testing::HasSubstr;

// The files are laid out so that each step of the extension order decides at least one case:
// Level12 has .json and .txt, "both" has .txt and .bytes, and "only" has .bytes alone.
TEST(ResourceFolderTest, TextAssetsTryJsonThenTxtThenBytes) {
  ScratchFolder root;
  root.Write("LevelJsons/Level12.json", "{\"json\":1}");
  root.Write("LevelJsons/Level12.txt", "txt");
  root.Write("both.txt", "txt");
  root.Write("both.bytes", "bytes");
  root.Write("only.bytes", "bytes");
  root.Write("noext", "no extension");
  // Writing a file below it turns folder.json into a folder, so the lookup has to skip it and go
  // on to folder.txt.
  root.Write("folder.json/inner.txt", "x");
  root.Write("folder.txt", "beside a folder");
  const ResourceFolder resources(root.Path());

  struct Case {
    const char* name;
    std::optional<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"LevelJsons/Level12", "{\"json\":1}"},
      {"both", "txt"},
      {"only", "bytes"},
      {"noext", std::nullopt},
      {"missing", std::nullopt},
      {"LevelJsons/Level12.json", std::nullopt},  // the name carries no extension
      {"folder", "beside a folder"},              // a folder named folder.json is not an asset
      {"./both", "txt"},
      {"LevelJsons", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(resources.LoadText(c.name), c.expected) << c.name;
}

// Each root goes in front of those added earlier, so the last one added is searched first.
TEST(ResourceFolderTest, RootsAddedAtTheFrontAreSearchedFirst) {
  ScratchFolder assets;
  ScratchFolder designer;
  ScratchFolder other;
  assets.Write("LevelJsons/Level1.json", "shipped");
  assets.Write("LevelJsons/Level2.json", "shipped 2");
  designer.Write("LevelJsons/Level1.txt", "designer");
  other.Write("sounds/pop.wav", "designer wav");
  assets.Write("sounds/pop.wav", "shipped wav");
  ResourceFolder resources(assets.Path());
  resources.AddSearchRootFront(other.Path());
  resources.AddSearchRootFront(designer.Path());
  EXPECT_EQ(resources.Roots(), (std::vector<std::filesystem::path>{designer.Path(), other.Path(), assets.Path()}));
  // The order of roots outranks the order of extensions: the .txt in the front root wins over the
  // .json in the last one.
  EXPECT_EQ(resources.LoadText("LevelJsons/Level1"), "designer");
  EXPECT_EQ(resources.LoadText("LevelJsons/Level2"), "shipped 2");
  // The front root has no such file, so the search moves on to the second root and stops before
  // the shipped copy.
  EXPECT_EQ(resources.Find("sounds/pop.wav"), other.Path() / "sounds/pop.wav");
}

// The prefix is taken off before the lookup in the added folder, so "LevelJsons/Level1" is served
// by Level1.json directly inside it.
TEST(ResourceFolderTest, AFolderServesTheNamesUnderItsPrefixFirst) {
  ScratchFolder assets;
  ScratchFolder designer;
  assets.Write("LevelJsons/Level1.json", "shipped");
  assets.Write("LevelJsons/Level2.json", "shipped 2");
  designer.Write("Level1.json", "designer");
  designer.Write("LevelJsons/Level2.json", "not under the prefix twice");
  ResourceFolder resources(assets.Path());
  resources.AddFolderFront("LevelJsons", designer.Path());
  EXPECT_EQ(resources.LoadText("LevelJsons/Level1"), "designer");
  // Without its prefix the name is Level2, which the designer folder does not hold at its top
  // level. The copy in its LevelJsons subfolder does not count, and the shipped file is used.
  EXPECT_EQ(resources.LoadText("LevelJsons/Level2"), "shipped 2");
  EXPECT_EQ(resources.LoadText("Level1"), std::nullopt);  // only names under the prefix
  // A parent segment is refused behind a prefix too, with an exception and not as a missing asset.
  EXPECT_THROW(resources.LoadText("LevelJsons/../secret"), InvalidResourceName);
}

TEST(ResourceFolderTest, BinaryAssetsByNameWithExtension) {
  ScratchFolder root;
  // The length is given because the text holds a zero byte, where a plain C string would end: 4 +
  // 1 + 1 + 1 + 5 = 12 bytes.
  const std::string bytes("RIFF\0\xff\x01 data", 12);
  root.Write("sounds/click.wav", bytes);
  root.Write("empty.svg", "");
  root.Write("fonts/dir.ttf/x", "");
  const ResourceFolder resources(root.Path());

  const auto loaded = resources.LoadBytes("sounds/click.wav");
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(std::string(loaded->begin(), loaded->end()), bytes);
  // An empty file gives an empty vector, which callers can tell apart from the nullopt of a
  // missing one.
  EXPECT_EQ(resources.LoadBytes("empty.svg"), std::vector<std::uint8_t>{});
  // Binary names are taken literally: no extension is tried, unlike in LoadText.
  EXPECT_EQ(resources.LoadBytes("sounds/click"), std::nullopt);
  EXPECT_EQ(resources.Find("sounds/click.wav"), root.Path() / "sounds/click.wav");
  EXPECT_EQ(resources.Find("missing.wav"), std::nullopt);
  EXPECT_EQ(resources.Find("fonts/dir.ttf"), std::nullopt);
  EXPECT_EQ(resources.LoadBytes("fonts/dir.ttf"), std::nullopt);
}

TEST(ResourceFolderTest, NamesThatCouldLeaveTheRootAreRefused) {
  ScratchFolder root;
  root.Write("inside.json", "{}");
  // The root is a subfolder that is never created, with inside.json one level above it. A name
  // such as "../inside" would therefore point at a real file if it were let through.
  const ResourceFolder resources(root.Path() / "sub");
  // Covers empty names, parent segments, absolute paths, backslashes, colons and an embedded zero
  // byte. The last entry needs its length of 12, or the string would end after "Level1" and be a
  // valid name.
  const std::vector<std::string> bad = {
      "",
      "..",
      "../inside",
      "a/../../inside",
      "a/..",
      "/etc/passwd",
      "LevelJsons\\Level1",
      "C:/Windows",
      "c:level",
      "a:b",
      std::string("Level1\0.json", 12),
  };
  for (const std::string& name : bad) {
    SCOPED_TRACE(name);
    EXPECT_THROW(resources.LoadText(name), InvalidResourceName);
    EXPECT_THROW(resources.LoadBytes(name), InvalidResourceName);
    EXPECT_THROW(resources.Find(name), InvalidResourceName);
  }
  try {
    resources.LoadText("a/../../inside");
    FAIL() << "no exception";
  } catch (const InvalidResourceName& e) {
    // The exception carries the name exactly as it was asked for, while the message shows it in
    // quotes.
    EXPECT_EQ(e.name(), "a/../../inside");
    EXPECT_THAT(e.what(), HasSubstr("\"a/../../inside\""));
  }
  // Dots that are not a parent segment are ordinary names.
  for (const char* name : {"..a", "a..", "a/..b/c", "a/./b", "..."}) {
    EXPECT_NO_THROW(resources.LoadText(name)) << name;
  }
}

// Joining a std::filesystem::path with an absolute path drops the left side. A remainder that
// starts with a slash would therefore replace the mounted folder, so the part after the prefix
// must be checked as well.
TEST(ResourceFolderTest, ANameAfterAMountPrefixCannotStartAtTheFileSystemRoot) {
  ScratchFolder assets;
  ScratchFolder designer;
  ScratchFolder outside;
  // The file really exists, so a lookup that let the absolute name through would find it and not
  // just miss.
  const auto secret = outside.Write("Secret.json", "{\"secret\": 1}");
  assets.Write("LevelJsons/Level1.json", "shipped");
  ResourceFolder resources(assets.Path());
  resources.AddFolderFront("LevelJsons", designer.Path());
  // The game asks for "LevelJsons/" + the level name it was given.
  const std::string absolute = (outside.Path() / "Secret").string();
  // The first name contains a double slash, because the absolute path brings its own. The others
  // show that an empty segment is refused at the end of a name and with no mounted prefix
  // involved.
  for (const std::string& name :
       std::vector<std::string>{"LevelJsons/" + absolute, "LevelJsons//Level1", "LevelJsons/", "a//b", "a/"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(resources.LoadText(name), InvalidResourceName);
    EXPECT_THROW(resources.LoadBytes(name), InvalidResourceName);
    EXPECT_THROW(resources.Find(name), InvalidResourceName);
  }
  EXPECT_EQ(resources.LoadText("LevelJsons/Level1"), "shipped");
}

// The limit is inclusive: kMaxTextSize bytes load, and one more throws. Both bad files raise an
// error instead of counting as missing. The FIFO has no writer, so a plain blocking open for
// reading would hang the test.
TEST(ResourceFolderTest, ATextAssetTooLargeOrNotARegularFileIsRefusedByName) {
  ScratchFolder root;
  root.Write("LevelJsons/Huge.json", std::string(ResourceFolder::kMaxTextSize + 1, ' '));
  root.Write("LevelJsons/Largest.json", std::string(ResourceFolder::kMaxTextSize, ' '));
  ASSERT_EQ(mkfifo((root.Path() / "LevelJsons/Pipe.json").c_str(), 0644), 0);
  const ResourceFolder resources(root.Path());
  EXPECT_EQ(resources.LoadText("LevelJsons/Largest")->size(), ResourceFolder::kMaxTextSize);
  for (const char* name : {"LevelJsons/Huge", "LevelJsons/Pipe"}) {
    try {
      resources.LoadText(name);
      ADD_FAILURE() << name << ": no exception";
    } catch (const std::runtime_error& e) {
      // The message names the file with the extension that the lookup added, not just the name
      // passed in.
      EXPECT_THAT(e.what(), HasSubstr(std::string(name) + ".json")) << e.what();
    }
  }
}

TEST(ResourceFolderTest, TheErrorQuotesAShortValidExcerptOfTheName) {
  // The folder need not exist, because the name is rejected before a file is looked for.
  const ResourceFolder resources(std::filesystem::path("unused"));
  // The name is 5004 bytes long and ends in a byte that never occurs in valid UTF-8. name() keeps
  // it whole, while the message must stay below 300 bytes.
  const std::string name = "../" + std::string(5000, 'x') + "\xFF";
  try {
    resources.LoadText(name);
    FAIL() << "no exception";
  } catch (const InvalidResourceName& e) {
    EXPECT_EQ(e.name(), name);
    EXPECT_LT(std::string(e.what()).size(), 300u);
    EXPECT_THAT(e.what(), HasSubstr("\"../xxx"));
  }
}

TEST(ResourceFolderTest, DefaultRootPrefersTheEnvironmentThenFoldersNearTheExecutable) {
  struct Case {
    const char* label;
    std::vector<const char*> folders;  // created below the scratch folder
    const char* env;
    const char* expected;  // relative to the scratch folder, or absolute for the environment case
  };
  // The folders of a case compete, and the earlier place wins: with bin/assets, assets and
  // other/assets all present, bin/assets is chosen. An empty environment value counts as not set.
  // The last case creates no candidate and still gets a path, so the result is not proof that the
  // folder exists.
  const std::vector<Case> cases = {
      {"environment wins", {"bin/assets"}, "/opt/assets", "/opt/assets"},
      {"beside the executable", {"bin/assets", "assets", "other/assets"}, "", "bin/assets"},
      {"above the executable", {"assets"}, "", "assets"},
      {"above the working folder", {"other/assets"}, "", "other/assets"},
      {"working folder fallback", {}, "", "other/run/assets"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder scratch;
    const auto exeDir = scratch.Path() / "bin";
    const auto workingDir = scratch.Path() / "other" / "run";
    std::filesystem::create_directories(exeDir);
    std::filesystem::create_directories(workingDir);
    for (const char* f : c.folders) std::filesystem::create_directories(scratch.Path() / f);
    const auto root = ResourceFolder::DefaultRootFrom(c.env, exeDir, workingDir);
    const std::filesystem::path expected(c.expected);
    EXPECT_EQ(root, expected.is_absolute() ? expected : scratch.Path() / expected);
  }
  // DefaultRoot reads the real environment of the process, so the guard puts the old value back
  // when the test ends.
  EnvGuard env("GRIDLIGHT_ASSETS", "/somewhere/assets");
  EXPECT_EQ(ResourceFolder::DefaultRoot(), std::filesystem::path("/somewhere/assets"));
}

}  // namespace
}  // namespace engine
