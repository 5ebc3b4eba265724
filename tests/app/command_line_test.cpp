// The command line: what is refused before anything starts.
#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace app {
namespace {

// The program name goes in as argv[0], as the platform passes it. It has to be inserted before the
// pointers are taken: the insertion moves the strings, and an earlier c_str() would dangle. The
// pointers borrow from args, so they are good only until this function returns.
std::optional<CommandLine> Parse(std::vector<std::string> args, int& exitCode) {
  args.insert(args.begin(), "gridlight");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), exitCode);
}

TEST(CommandLineTest, NamesThatWouldMeanSomethingElseAreRefused) {
  const std::vector<std::vector<std::string>> refused = {
      {"--data-dir", ""},
      {"--level-dir", ""},
      {"--level", "/etc/passwd"},
      {"--level", "../config/level_lists"},
      {"--level", "sub//Level1"},
      {"--level", "C:Level1"},
      {"--level-dir", "/tmp", "--level", "/tmp/Secret"},
      {"--pref", "=3"},
      {"--date", "tomorrow"},
      {"--date", "0000-01-01T00:00:00"},  // before the years a played day may be recorded in
      {"--date", ""},
      {"--pref", "LevelNumber=2147483648"},  // digits past an int would be stored as text
      {"--pref", "LevelNumber=-2147483649"},
  };
  for (const auto& args : refused) {
    SCOPED_TRACE(args.back());
    // Starts at 0 so that the 2 checked below must have been written by the parser; the accepted
    // case further down starts at 1 for the same reason, to prove that success writes 0.
    int exitCode = 0;
    EXPECT_EQ(Parse(args, exitCode), std::nullopt);
    EXPECT_EQ(exitCode, 2);
  }
  int exitCode = 1;
  const auto fine = Parse(
      {"--data-dir", "/tmp/d", "--level", "sub/Level1", "--pref", "LevelNumber=3", "--date", "9999-12-31T23:59:59"},
      exitCode);
  ASSERT_TRUE(fine.has_value());
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(fine->dataDir, "/tmp/d");
  EXPECT_EQ(fine->level, "sub/Level1");
  EXPECT_EQ(fine->date, engine::ParseLocalDateTime("9999-12-31T23:59:59"));
}

TEST(CommandLineTest, PresetDigitsStoreAnIntegerAndAnythingElseText) {
  // A number means the text is stored as an int, nullopt that it stays text. The whole text must
  // be an optional minus and digits: "007" reads as 7, while "5 " and "1e9" fail on one character.
  // 2147483647 is the largest int, so 2147483648 falls back to text.
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {
      {"14", 14},
      {"-5", -5},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", INT_MIN},
      {"2147483648", std::nullopt},
      {"+5", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"1e9", std::nullopt},
      {"5 ", std::nullopt},
      {"Player 1", std::nullopt},
  };
  for (const auto& [text, number] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(PrefInt(text), number);
  }
}

}  // namespace
}  // namespace app
