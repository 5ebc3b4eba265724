// Play scripts end, with an error naming the script or the line, on input that could hang them
// and on clicks that would land on something other than what they name.
#include "app/play_script.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "tests/play/play_harness.hpp"

namespace app {
namespace {

using ::testing::HasSubstr;

play::PlayOptions OnTheMenu() {
  play::PlayOptions o;
  // Past the menu level: the menu shows at the start, on its home page.
  o.prefs = {{"LevelNumber", "5"}, {"MainLevelNumber", "5"}};
  return o;
}

TEST(PlayScriptTest, AScriptThatIsNotARegularFileIsRefusedByName) {
  testsupport::TempDir dir;
  const std::string fifo = dir.path() + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::pair<std::string, const char*> cases[] = {
      {dir.path(), "a folder"}, {fifo, "a FIFO"}, {"/dev/zero", "a device"}};
  for (const auto& [path, kind] : cases) {
    SCOPED_TRACE(path);
    play::PlayHarness h(OnTheMenu());
    EXPECT_EQ(RunScriptFile(h.session(), path), 1);
    EXPECT_TRUE(h.log().HasError("script " + path + ": it is " + kind + ", not a file of play commands"));
  }
}

TEST(PlayScriptTest, AStreamWithoutLineEndsStopsAtTheLineLimit) {
  play::PlayHarness h(OnTheMenu());
  std::ifstream zeros("/dev/zero", std::ios::binary);  // as `--script - < /dev/zero` reads it
  const auto error = PlayScript(h.runtime()).Run(zeros);
  ASSERT_TRUE(error.has_value());
  EXPECT_THAT(*error, HasSubstr("line 1: the line is longer than 4096 characters"));
}

TEST(PlayScriptTest, AClickOnAButtonThatIsNotShownIsAnErrorNamingTheLine) {
  struct Case {
    const char* script;
    const char* error;  // none: every line runs
  };
  const Case cases[] = {
      {"click SaveNameButton", "line 1: 'SaveNameButton' is not shown: a press at its centre lands on"},
      {"click LeaderboardTab\nclick PlayButton", "line 2: 'PlayButton' is not shown: a press at its centre lands on"},
      {"click LeaderboardTab\nclick SaveNameButton", nullptr},
      {"click PlayButton", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    play::PlayHarness h(OnTheMenu());
    std::istringstream in(c.script);
    const auto error = PlayScript(h.runtime()).Run(in);
    if (c.error) {
      ASSERT_TRUE(error.has_value());
      EXPECT_THAT(*error, HasSubstr(c.error));
    } else {
      EXPECT_EQ(error, std::nullopt);
    }
  }
}

}  // namespace
}  // namespace app
