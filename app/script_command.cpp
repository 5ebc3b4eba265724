/*
 * Turns the text of a play script into checked commands without touching the game. ReadScriptLine
 * cuts the stream into lines of bounded length; ParseScriptLine then drops the comment, chooses
 * the command by its first word, reads its arguments and refuses leftover words.
 */
#include "app/script_command.hpp"

#include <sstream>
#include <stdexcept>

#include "engine/core/utf8.hpp"

namespace app {
namespace {

// Reads into a wider type, so that the range is checked before the value is narrowed to int.
// Reading stops at the first character that is not a digit: a last argument of 3.5 yields 3 and
// leaves ".5" for the leftover check to refuse.
int ParseInt(std::istringstream& words, const char* what) {
  constexpr long long kLimit = 1000000;
  long long v = 0;
  if (!(words >> v) || v < -kLimit || v > kLimit)
    throw std::runtime_error(std::string("expected ") + what + " (a whole number from -" + std::to_string(kLimit) +
                             " to " + std::to_string(kLimit) + ")");
  return static_cast<int>(v);
}

void ReadCell(std::istringstream& words, ScriptCommand& c) {
  c.part = ParseInt(words, "a part number");
  c.x = ParseInt(words, "a cell x");
  c.y = ParseInt(words, "a cell y");
}

}  // namespace

std::string Quoted(std::string_view word) {
  std::string quoted(1, '\'');
  quoted += engine::Excerpt(word, 40);
  quoted += '\'';
  return quoted;
}

bool ReadScriptLine(std::istream& in, std::string& line) {
  line.clear();
  std::istream::int_type ch = in.get();
  // Only a stream with nothing left counts as the end. An empty line is still a line, and so is a
  // last one without a line end.
  if (ch == std::istream::traits_type::eof()) return false;
  for (; ch != std::istream::traits_type::eof() && ch != '\n'; ch = in.get()) {
    line.push_back(static_cast<char>(ch));
    // The line is refused, and the script with it: reading on to its end could take for ever.
    if (line.size() > kMaxScriptLine) break;
  }
  return true;
}

ScriptCommand ParseScriptLine(std::string_view raw) {
  if (raw.size() > kMaxScriptLine) {
    throw std::runtime_error("the line is longer than " + std::to_string(kMaxScriptLine) + " characters");
  }
  // Without a '#', find gives npos and substr keeps the whole line.
  const std::string_view line = raw.substr(0, raw.find('#'));
  std::istringstream words{std::string(line)};
  std::string cmd;
  ScriptCommand c;
  // No word at all leaves the default kind, None, which the player skips.
  if (!(words >> cmd)) return c;
  if (cmd == "type") {
    // The text is the rest of the line after one blank, inner and trailing blanks included.
    c.kind = ScriptCommand::Kind::Type;
    // The command is the first word, so the first "type" found is the command itself, even after
    // leading blanks. "type  hi" keeps one of its two blanks and types " hi".
    std::string_view rest = line.substr(line.find("type") + 4);
    if (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    // A script with Windows line ends leaves a carriage return here, which must not be typed.
    if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
    c.text = rest;
    return c;
  }
  if (cmd == "tap" || cmd == "press" || cmd == "drag") {
    c.kind = cmd == "tap"     ? ScriptCommand::Kind::Tap
             : cmd == "press" ? ScriptCommand::Kind::Press
                              : ScriptCommand::Kind::Drag;
    ReadCell(words, c);
  } else if (cmd == "release") {
    c.kind = ScriptCommand::Kind::Release;
  } else if (cmd == "wait") {
    c.kind = ScriptCommand::Kind::Wait;
    // Also refuses NaN, which fails both comparisons.
    if (!(words >> c.seconds) || !(c.seconds >= 0 && c.seconds <= 3600))
      throw std::runtime_error("expected seconds (0 to 3600)");
  } else if (cmd == "key") {
    c.kind = ScriptCommand::Kind::Key;
    // A missing name leaves the text empty, and the check below refuses that as an unknown key.
    words >> c.text;
    if (c.text != "W" && c.text != "w" && c.text != "Escape" && c.text != "escape")
      throw std::runtime_error("unknown key " + Quoted(c.text) + " (W or Escape)");
  } else if (cmd == "click") {
    c.kind = ScriptCommand::Kind::Click;
    if (!(words >> c.text)) throw std::runtime_error("expected an object name");
  } else if (cmd == "resize") {
    c.kind = ScriptCommand::Kind::Resize;
    if (!(words >> c.x >> c.y) || c.x < 16 || c.y < 16 || c.x > 8192 || c.y > 8192)
      throw std::runtime_error("expected a width and a height in pixels (16 to 8192)");
  } else if (cmd == "screenshot") {
    c.kind = ScriptCommand::Kind::Screenshot;
    if (!(words >> c.text)) throw std::runtime_error("expected a file name");
  } else {
    throw std::runtime_error("unknown command " + Quoted(cmd));
  }
  std::string extra;
  // Catches surplus arguments, as in "wait 5 6", which fails on '6'. The type command has returned
  // before this, since its text may hold many words.
  if (words >> extra) throw std::runtime_error("unexpected " + Quoted(extra));
  return c;
}

}  // namespace app
