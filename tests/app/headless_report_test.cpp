// The headless report stays readable JSON whatever bytes come in from outside.
#include "app/headless_report.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/play/play_harness.hpp"

namespace app {
namespace {

TEST(HeadlessReportTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
  // Neither byte can occur in valid UTF-8. Each is replaced on its own by U+FFFD, the bytes EF BF
  // BD, so two bad bytes give two replacement characters.
  const std::string bad = "\xff\xc0";
  const std::string shown = "\xEF\xBF\xBD\xEF\xBF\xBD";
  play::TestLevel level{"Level" + bad, 4, {{0, 0, 1, true}, {1, 0, 3}}};
  // The bytes enter through the level name, a preference value and a preference key.
  auto h = play::PlayHarness::Playing(level, {{"LeaderboardPlayerName", "Ada" + bad}, {"Key" + bad, "1"}});
  // The second line has them inside its command word, so the script error quotes them too.
  std::istringstream script("tap 0 0 0\nt" + bad + "p 0 0 0\n");
  PlayScript runner(h->runtime());
  const auto error = runner.Run(script);
  ASSERT_TRUE(error.has_value());
  engine::LogError("script: " + *error);

  const nlohmann::json report = h->Report();  // throws when the report is not valid JSON
  EXPECT_EQ(report["level"], "Level" + shown);
  EXPECT_EQ(report["label"].get<std::string>().find('\xff'), std::string::npos);
  ASSERT_FALSE(report["parts"].empty()) << "the level with that name did not start";
  EXPECT_EQ(report["prefs"]["LeaderboardPlayerName"], "Ada" + shown);
  // The stored text "1" is reported as a number, under the repaired key.
  EXPECT_EQ(report["prefs"]["Key" + shown], 1);
  ASSERT_FALSE(report["reports"].empty());
  EXPECT_EQ(report["reports"][0]["label"], report["label"]);
  // The script error was logged last, so it is looked for at the end of the list.
  EXPECT_NE(report["errors"].back().get<std::string>().find("t" + shown + "p"), std::string::npos);
}

}  // namespace
}  // namespace app
