// Reading script lines: commands, their ranges, and errors that quote only a short excerpt.
#include "app/script_command.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace app {
namespace {

using Kind = ScriptCommand::Kind;
using ::testing::HasSubstr;

TEST(ScriptCommandTest, LinesReadAsCommands) {
  // The fields a command does not use are listed as zero or empty and are compared too, so a
  // parser that leaves a stray value behind in one of them fails here.
  struct Case {
    const char* line;
    Kind kind;
    int part, x, y;
    double seconds;
    const char* text;
  };
  // In "  type  two  blanks  # a name" one blank after the command is its separator. The second
  // belongs to the text, the comment is cut at '#', and the two blanks before it stay, which gives
  // " two  blanks  ". A trailing carriage return is dropped, so scripts with Windows line ends
  // read the same.
  const Case cases[] = {
      {"", Kind::None, 0, 0, 0, 0, ""},
      {"   # only a comment", Kind::None, 0, 0, 0, 0, ""},
      {"tap 0 1 2", Kind::Tap, 0, 1, 2, 0, ""},
      {"press 1 -3 4  # slide", Kind::Press, 1, -3, 4, 0, ""},
      {"drag 0 5 6", Kind::Drag, 0, 5, 6, 0, ""},
      {"release", Kind::Release, 0, 0, 0, 0, ""},
      {"wait 1.5", Kind::Wait, 0, 0, 0, 1.5, ""},
      {"key w", Kind::Key, 0, 0, 0, 0, "w"},
      {"key Escape", Kind::Key, 0, 0, 0, 0, "Escape"},
      {"click NextButton", Kind::Click, 0, 0, 0, 0, "NextButton"},
      {"screenshot /tmp/a.png", Kind::Screenshot, 0, 0, 0, 0, "/tmp/a.png"},
      // Typed text keeps its blanks after the one that follows the command.
      {"type Nova", Kind::Type, 0, 0, 0, 0, "Nova"},
      {"  type  two  blanks  # a name", Kind::Type, 0, 0, 0, 0, " two  blanks  "},
      {"type", Kind::Type, 0, 0, 0, 0, ""},
      {"type Nova\r", Kind::Type, 0, 0, 0, 0, "Nova"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ScriptCommand got = ParseScriptLine(c.line);
    EXPECT_EQ(got.kind, c.kind);
    EXPECT_EQ(got.part, c.part);
    EXPECT_EQ(got.x, c.x);
    EXPECT_EQ(got.y, c.y);
    EXPECT_EQ(got.seconds, c.seconds);
    EXPECT_EQ(got.text, c.text);
  }
}

TEST(ScriptCommandTest, BadLinesAreRefusedWithAShortValidReason) {
  const std::string huge(100000, 'z');
  // Each reason is a substring of the message, so the wording around it may change. In the byte
  // case the invalid 0xFF comes back as EF BF BD, the UTF-8 form of the replacement character. The
  // letter after an escape must not be a hex digit, or the compiler would take it into the escape.
  const std::pair<std::string, const char*> cases[] = {
      {"tap 0 1", "expected a cell y"},
      {"tap 0 1 99999999999", "expected a cell y (a whole number from -1000000 to 1000000)"},
      {"press 0 -2147483648 0", "expected a cell x (a whole number from -1000000 to 1000000)"},
      {"wait -1", "expected seconds"},
      {"wait nan", "expected seconds"},
      {"wait 3601", "expected seconds"},
      {"key Q", "unknown key 'Q'"},
      {"click", "expected an object name"},
      {"release now", "unexpected 'now'"},
      {"t\xffp 0 0 0", "unknown command 't\xEF\xBF\xBDp'"},
      {"tap" + std::string(200, 'x'), "unknown command 'tapxxx"},
      {huge, "longer than 4096"},
  };
  for (const auto& [line, reason] : cases) {
    // Cut to 40 characters because one case is 100000 characters long and would flood the failure
    // output.
    SCOPED_TRACE(line.substr(0, 40));
    try {
      ParseScriptLine(line);
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_THAT(e.what(), HasSubstr(reason));
      EXPECT_LT(std::string(e.what()).size(), 200u);
      // The JSON library's dump() throws on invalid UTF-8 by default, so this holds the message to
      // valid text even when the line it quotes is not.
      EXPECT_NO_THROW((void)nlohmann::json(std::string(e.what())).dump());
    }
  }
}

TEST(ScriptCommandTest, LinesAreReadToTheirEndAndAnOverlongOneOnlyToJustPastTheLimit) {
  // The second line is exactly as long as the limit, and "last" has no line end, so both edges are
  // read from one stream.
  std::istringstream in("release\n" + std::string(kMaxScriptLine, 'b') + "\nlast");
  std::string line;
  ASSERT_TRUE(ReadScriptLine(in, line));
  EXPECT_EQ(line, "release");
  ASSERT_TRUE(ReadScriptLine(in, line));
  EXPECT_EQ(line.size(), kMaxScriptLine);  // at the limit: still a whole line
  ASSERT_TRUE(ReadScriptLine(in, line));
  EXPECT_EQ(line, "last");
  EXPECT_FALSE(ReadScriptLine(in, line));
  // Past it, nothing more of the stream is read: one without line ends would never end.
  std::istringstream endless(std::string(1 << 20, 'a') + "\nrelease");
  ASSERT_TRUE(ReadScriptLine(endless, line));
  // One character more than the limit is what marks the line as too long for whoever parses it.
  // The read still returns true, so the caller gets that line instead of mistaking it for the end
  // of the input.
  EXPECT_EQ(line.size(), kMaxScriptLine + 1);
  EXPECT_EQ(endless.tellg(), static_cast<std::streamoff>(kMaxScriptLine + 1));
}

}  // namespace
}  // namespace app
